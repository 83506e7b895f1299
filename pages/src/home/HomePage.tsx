import { useEffect } from "react";
import { useStore } from "zustand";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { queueStore } from "../player/queue";
import { EpisodeCard } from "../shows/EpisodeCard";
import { EmptyList, SkeletonRows } from "../shows/EpisodeList";
import { SectionHeading } from "../shows/Headings";
import { useApp } from "../state/appStore";
import { go } from "../state/navigation";
import { Button } from "../ui/Button";
import { ContinueCard } from "./ContinueCard";
import { nextUp } from "./homeLists";
import { homeStore, reloadHomeLists } from "./homeStore";
import { LatestEpisodes } from "./LatestEpisodes";
import { Recommendations, ShowTiles } from "./SideColumn";
import { useCopyIds, useEpisodes, useFavoriteIds } from "./useEpisodes";
import { WelcomeCard } from "./WelcomeCard";
import "./HomePage.css";

const sampleSize = 30;

export function HomePage() {
  const shows = useApp((state) => state.shows);
  const welcome = useApp((state) => state.welcome);
  const { latest, recent, failure } = useStore(homeStore);
  const favorites = useEpisodes(useFavoriteIds(sampleSize)).answer;
  const saved = useEpisodes(useCopyIds(sampleSize)).answer;

  // biome-ignore lint/correctness/useExhaustiveDependencies: the lists follow the subscriptions
  useEffect(reloadHomeLists, [shows]);

  return (
    <div className="page home-page">
      {welcome && <WelcomeCard />}
      <div className="home-columns">
        <div className="home-main">
          {recent && <NextUp recent={recent} favorites={favorites ?? []} />}
          {shows.length > 0 ? <LatestEpisodes latest={latest} failure={failure} /> : <NoShows />}
        </div>
        <aside className="home-side">
          {recent && favorites && saved && <Recommendations listening={{ shows, recent, favorites, saved }} />}
          {shows.length > 0 && <ShowTiles shows={shows} />}
        </aside>
      </div>
    </div>
  );
}

function NextUp({ recent, favorites }: { recent: Episode[]; favorites: Episode[] }) {
  const count = useStore(queueStore, (state) => state.favorites.length);
  const { toContinue, strip } = nextUp(recent, favorites);
  if (!toContinue && count === 0) return null;
  return (
    <section>
      <SectionHeading title={translate("接下来听")}>
        <Button small variant="ghost" onClick={() => go({ kind: "recent" })}>
          {count > 0 ? translate("全部 · 收藏 {n}", { n: count }) : translate("全部")}
        </Button>
      </SectionHeading>
      {toContinue && <ContinueCard episode={toContinue} />}
      {strip.length > 0 && (
        <div className="card-strip">
          {strip.map((episode) => (
            <EpisodeCard key={episode.id} episode={episode} />
          ))}
        </div>
      )}
    </section>
  );
}

function NoShows() {
  const settingUp = useApp((state) => state.settingUp);
  if (settingUp) return <SkeletonRows />;
  return (
    <EmptyList
      drawing="headphones"
      title={translate("还没有订阅节目")}
      note={translate("从精选里挑几档好节目，字幕会自动准备好")}
    >
      <Button variant="primary" onClick={() => go({ kind: "discover" })}>
        {translate("去发现节目")}
      </Button>
    </EmptyList>
  );
}
