import { Check, Plus } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { Show } from "../bridge/records";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { catalogueName, originalTitle, rowLinkedTo } from "../state/catalogue";
import type { CatalogueRow } from "../state/catalogueRows";
import { isSameLink } from "../state/links";
import { go } from "../state/navigation";
import { Button } from "../ui/Button";
import { LoadFailure } from "../ui/LoadFailure";
import { Spinner } from "../ui/Loading";
import { plainText, truncate } from "../ui/text";
import { useShowNames } from "../ui/titleTranslation";
import { loadPreview, type Preview } from "./channelPreview";
import { GroupedFeed } from "./EpisodeList";
import { MonthFilter } from "./MonthFilter";
import { inMonth } from "./months";
import { ShowHeader } from "./ShowHeader";
import { openSubscribed, useSubscribing } from "./subscribe";

const longestDescription = 300;

/** Any link as a show, to browse and play without subscribing. */
export default function ChannelPage({ input }: { input: string }) {
  const [preview, setPreview] = useState<Preview>({});
  const [month, setMonth] = useState<string>();
  useEffect(() => void loadPreview(input, setPreview), [input]);

  const { page } = preview;
  // A list finds the cover of a subscribed show by itself, but not that of a previewed one.
  const episodes = useMemo(
    () => page?.episodes.map((episode) => ({ ...episode, cover: episode.cover ?? page.show.cover })),
    [page],
  );
  return (
    <div className="page">
      <div className="list-column">
        <ChannelHeader input={input} preview={preview} />
        {preview.failure ? (
          <LoadFailure failure={preview.failure} retry={() => loadPreview(input, setPreview)} />
        ) : (
          <>
            <MonthFilter episodes={episodes ?? []} selected={month} onSelect={setMonth} />
            <GroupedFeed episodes={episodes && inMonth(episodes, month)} />
          </>
        )}
      </div>
    </div>
  );
}

function ChannelHeader({ input, preview: { page, updating } }: { input: string; preview: Preview }) {
  const row = rowLinkedTo(input);
  const show = page?.show;
  const { source, chinese } = useShowNames(show?.title ?? "");
  const description = useMemo(() => truncate(plainText(show?.description ?? ""), longestDescription), [show]);
  const blurb = row ? translate(row.intro) : description;
  return (
    <ShowHeader
      cover={row?.cover}
      fallbackCover={show?.cover}
      wide={!row?.cover && show?.kind === "youtube"}
      kind={
        row?.deep
          ? translate("柏岩精读 · 中文标题、精读长文与原文文稿")
          : (row && translate(row.by)) || show?.author || translate("频道")
      }
      name={row ? catalogueName(row) : (chinese ?? source)}
      originalTitle={row ? originalTitle(row) : chinese && show?.title}
      description={blurb && <p className="line-clamp">{blurb}</p>}
    >
      <SubscribeButton input={input} row={row} previewed={show} />
      {page && (
        <small className="muted">{translate("{n} 期节目 · 不订阅也可以直接收听", { n: page.episodes.length })}</small>
      )}
      {updating && (
        <small className="muted" role="status">
          <Spinner size={13} /> {translate("正在更新…")}
        </small>
      )}
    </ShowHeader>
  );
}

function SubscribeButton({ input, row, previewed }: { input: string; row?: CatalogueRow; previewed?: Show }) {
  const { pending, start } = useSubscribing(openSubscribed);
  // A YouTube handle is stored under the address of its feed, which only the preview tells.
  const subscribed = useApp(({ shows }) =>
    shows.find(({ feedUrl }) => isSameLink(feedUrl, input) || feedUrl === previewed?.feedUrl),
  );
  return subscribed ? (
    <Button icon={Check} onClick={() => go({ kind: "show", id: subscribed.id })}>
      {translate("已订阅 · 查看")}
    </Button>
  ) : (
    <Button
      variant="primary"
      icon={Plus}
      busy={pending !== undefined}
      onClick={() => start(input, row && catalogueName(row))}
    >
      {translate("订阅")}
    </Button>
  );
}
