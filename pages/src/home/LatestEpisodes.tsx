import { useEffect, useState } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { EpisodeCard } from "../shows/EpisodeCard";
import { GroupedFeed } from "../shows/EpisodeList";
import { SectionHeading } from "../shows/Headings";
import { checkSharedTranscripts, useSharedMarks } from "../shows/sharedMarks";
import { Button } from "../ui/Button";
import { LoadFailure } from "../ui/LoadFailure";
import { newestUnfinished, subtitledFirst } from "./homeLists";
import { homeStore, loadHomeLists } from "./homeStore";

const cardCount = 9;
const rowsPerStep = 40;

/** A few cards, which open out into the whole feed. */
export function LatestEpisodes({ latest, failure }: { latest: Episode[] | undefined; failure?: string }) {
  const [expanded, setExpanded] = useState(false);
  const newest = subtitledFirst(newestUnfinished(latest ?? []), useSharedMarks());

  useEffect(() => {
    if (latest) checkSharedTranscripts(newestUnfinished(latest));
  }, [latest]);

  return (
    <section>
      <SectionHeading title={translate("最新单集")}>
        {(expanded || newest.length > cardCount) && (
          <Button small variant="ghost" onClick={() => setExpanded(!expanded)}>
            {translate(expanded ? "收起" : "查看全部")}
          </Button>
        )}
      </SectionHeading>
      {failure ? (
        <LoadFailure failure={failure} retry={retryLoading} />
      ) : expanded || newest.length === 0 ? (
        <GrowingFeed episodes={latest} />
      ) : (
        <div className="card-grid">
          {newest.slice(0, cardCount).map((episode) => (
            <EpisodeCard key={episode.id} episode={episode} />
          ))}
        </div>
      )}
    </section>
  );
}

function retryLoading() {
  homeStore.setState({ failure: undefined });
  void loadHomeLists();
}

function GrowingFeed({ episodes }: { episodes: Episode[] | undefined }) {
  const [count, setCount] = useState(rowsPerStep);
  return (
    <>
      <GroupedFeed episodes={episodes?.slice(0, count)} withShowName />
      {episodes && episodes.length > count && (
        <Button className="load-more" onClick={() => setCount(count + rowsPerStep)}>
          {translate("加载更多")}
        </Button>
      )}
    </>
  );
}
