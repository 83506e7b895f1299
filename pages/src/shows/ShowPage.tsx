import { BookOpen, ChevronRight } from "lucide-react";
import { useCallback, useState } from "react";
import { api } from "../bridge/api";
import type { Episode, Show } from "../bridge/records";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { deepRowFor } from "../state/catalogue";
import { go } from "../state/navigation";
import { Segmented } from "../ui/Choices";
import { joinFacts } from "../ui/format";
import { LoadFailure } from "../ui/LoadFailure";
import { useShowNames } from "../ui/titleTranslation";
import { useLoad } from "../ui/useAnswer";
import { GroupedFeed } from "./EpisodeList";
import { SectionHeading } from "./Headings";
import { MonthFilter } from "./MonthFilter";
import { inMonth } from "./months";
import { ShowActions } from "./ShowActions";
import { ShowDescription } from "./ShowDescription";
import { ShowHeader } from "./ShowHeader";
import { ShowSearchField, ShowSearchResults, useShowSearch } from "./ShowSearch";
import "./ShowPage.css";

const filters = {
  all: () => true,
  unplayed: (episode: Episode) => episode.progress < 5,
  subtitled: (episode: Episode) => episode.hasTranscript || Boolean(episode.transcriptUrl),
};

type Filter = keyof typeof filters;

export default function ShowPage({ id }: { id: string }) {
  const show = useApp(({ shows }) => shows.find((each) => each.id === id));
  return <div className="page">{show && <SubscribedShow show={show} />}</div>;
}

function SubscribedShow({ show }: { show: Show }) {
  // Every refresh gives the show a new record, and so lists its episodes again.
  const { answer: episodes, failure, retry } = useLoad(useCallback(() => api.listEpisodes(show.id), [show]));
  const [text, setText] = useState("");
  const [filter, setFilter] = useState<Filter>("all");
  const [month, setMonth] = useState<string>();
  const found = useShowSearch(show.id, text);
  const { source, chinese } = useShowNames(show.title);
  const listed = episodes && inMonth(episodes, month).filter(filters[filter]);

  return (
    <div className="list-column">
      <ShowHeader
        cover={show.cover}
        wide={show.kind === "youtube"}
        kind={kindLine(show)}
        name={chinese ?? source}
        originalTitle={chinese || source !== show.title ? show.title : undefined}
        description={<ShowDescription html={show.description ?? ""} />}
      >
        <ShowActions show={show} listed={listed ?? []} />
      </ShowHeader>
      <DeepReadHint show={show} />
      <SectionHeading title={translate(found ? "搜索结果" : "全部单集")}>
        <ShowSearchField text={text} onChange={setText} />
        {!found && (
          <Segmented<Filter>
            options={[
              { value: "all", label: translate("全部") },
              { value: "unplayed", label: translate("未听") },
              { value: "subtitled", label: translate("有字幕") },
            ]}
            value={filter}
            onChange={setFilter}
          />
        )}
      </SectionHeading>
      {found ? (
        <ShowSearchResults {...found} />
      ) : failure ? (
        <LoadFailure failure={failure} retry={retry} />
      ) : (
        <>
          <MonthFilter episodes={episodes ?? []} selected={month} onSelect={setMonth} />
          <GroupedFeed episodes={listed} />
        </>
      )}
    </div>
  );
}

function kindLine({ kind, author, title }: Show) {
  const platform = translate(kind === "youtube" ? "YouTube 频道" : kind === "xiaoyuzhou" ? "小宇宙" : "播客");
  return joinFacts(platform, author !== title && author);
}

function DeepReadHint({ show }: { show: Show }) {
  const row = show.kind !== "brenik" && deepRowFor(show.title);
  if (!row) return null;
  return (
    <button type="button" className="deep-read-hint" onClick={() => go({ kind: "channel", input: row.input })}>
      <BookOpen size={20} />
      <span>
        <strong>{translate("这档节目有柏岩精读版")}</strong>
        <small>{translate("中文标题、每期精读长文和原文文稿，点击查看")}</small>
      </span>
      <ChevronRight size={16} />
    </button>
  );
}
