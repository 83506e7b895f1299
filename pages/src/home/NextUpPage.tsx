import { ListX, Play } from "lucide-react";
import { useState } from "react";
import { useStore } from "zustand";
import { api } from "../bridge/api";
import { translate } from "../i18n/translate";
import { clearQueue, playAll, queueStore } from "../player/queue";
import { EmptyList, EpisodeList } from "../shows/EpisodeList";
import { PageHeading } from "../shows/Headings";
import { appStore } from "../state/appStore";
import { isFinished } from "../state/episodes";
import { Button } from "../ui/Button";
import { Tabs } from "../ui/Choices";
import { LoadFailure } from "../ui/LoadFailure";
import { useLoad } from "../ui/useAnswer";
import { useEpisodes, useFavoriteIds } from "./useEpisodes";
import "./NextUpPage.css";

type Tab = "recent" | "favorites";

export default function NextUpPage() {
  const ids = useFavoriteIds();
  const [tab, setTab] = useState<Tab>(ids.length > 0 && !appStore.getState().current ? "favorites" : "recent");
  return (
    <div className="page">
      <div className="list-column">
        <PageHeading title={translate("接下来听")}>
          <Tabs<Tab>
            options={[
              { value: "recent", label: translate("最近播放") },
              { value: "favorites", label: `${translate("收藏")} ${ids.length || ""}` },
            ]}
            value={tab}
            onChange={setTab}
          />
        </PageHeading>
        {tab === "recent" ? <Recent /> : <Favorites ids={ids} />}
      </div>
    </div>
  );
}

function Recent() {
  const { answer, failure, retry } = useLoad(api.recentEpisodes);
  if (failure) return <LoadFailure failure={failure} retry={retry} />;
  return <EpisodeList episodes={answer} withShowName />;
}

function Favorites({ ids }: { ids: string[] }) {
  const { answer: favorites, failure, retry } = useEpisodes(ids);
  const queued = useStore(queueStore, ({ queue }) => queue.length);
  const unfinished = favorites?.filter((episode) => !isFinished(episode)) ?? [];
  return (
    <>
      <div className="row favorites-actions">
        {unfinished.length > 0 && (
          <Button variant="primary" icon={Play} onClick={() => playAll(unfinished)}>
            {translate("全部播放（{n} 集）", { n: unfinished.length })}
          </Button>
        )}
        {queued > 0 && (
          <Button icon={ListX} onClick={clearQueue}>
            {translate("清空待播（{n}）", { n: queued })}
          </Button>
        )}
      </div>
      {failure ? (
        <LoadFailure failure={failure} retry={retry} />
      ) : favorites?.length === 0 ? (
        <EmptyList
          drawing="cassette"
          title={translate("还没有收藏")}
          note={translate("在单集页点书签按钮收藏，之后可以在这里按顺序连着听")}
        />
      ) : (
        <EpisodeList episodes={favorites} withShowName />
      )}
    </>
  );
}
