import { ExternalLink } from "lucide-react";
import { useCallback, useEffect, useEffectEvent, useLayoutEffect, useRef } from "react";
import { api } from "../../bridge/api";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { seekInEpisode } from "../../player/playback";
import { IconButton } from "../../ui/Button";
import { EmptyState } from "../../ui/EmptyState";
import { openLink } from "../../ui/ExternalLink";
import { parseClock } from "../../ui/format";
import { Skeleton } from "../../ui/Loading";
import { useAnswer } from "../../ui/useAnswer";
import { ReadAloud } from "../readAloud/ReadAloud";
import { cleanArticle, spokenArticle } from "./article";
import "../markdown/prose.css";
import "./DeepReadPanel.css";

async function fetchArticle(episodeId: string): Promise<string | null> {
  try {
    return (await api.getBlob(episodeId, "deep-read")) || (await api.brenikDetail(episodeId)).deepRead || null;
  } catch {
    return null;
  }
}

export default function DeepReadPanel({ episode, onMissing }: { episode: Episode; onMissing(): void }) {
  const { id, link } = episode;
  const html = useAnswer(useCallback(() => fetchArticle(id), [id]));
  const reportMissing = useEffectEvent(onMissing);
  useEffect(() => {
    if (html === null) reportMissing();
  }, [html]);

  if (html === undefined) {
    return (
      <div className="deep-read-loading" role="status" aria-label={translate("正在加载精读")}>
        <Skeleton width="55%" height={20} />
        {["100%", "96%", "100%", "70%", "98%", "84%"].map((width, line) => (
          <Skeleton key={line} width={width} />
        ))}
      </div>
    );
  }
  if (html === null)
    return (
      <EmptyState
        drawing="book"
        title={translate("这一集还没有精读")}
        note={translate("这期没有精读长文，字幕和 AI 导读依然可以帮你")}
      />
    );
  return (
    <>
      <header className="deep-read-head">
        <span className="badge accent" title={translate("AI 基于完整访谈改写的中文长文，不是逐字翻译")}>
          {translate("柏岩精读")}
        </span>
        <ReadAloud tooltip={translate("用豆包语音朗读精读全文")} text={() => spokenArticle(html)} />
        {link && <IconButton icon={ExternalLink} label={translate("在网页中打开")} onClick={() => openLink(link)} />}
      </header>
      <Article html={html} onSeek={(seconds) => seekInEpisode(episode, seconds)} />
    </>
  );
}

function Article({ html, onSeek }: { html: string; onSeek(seconds: number): void }) {
  const container = useRef<HTMLElement>(null);

  const follow = useEffectEvent((event: MouseEvent) => {
    if (!(event.target instanceof Element)) return;
    event.preventDefault();
    const time = event.target.closest("[data-t]")?.getAttribute("data-t");
    const address = event.target.closest("a")?.getAttribute("href");
    if (time) onSeek(parseClock(time));
    else if (address) openLink(address);
  });

  useLayoutEffect(() => {
    const replaced = new AbortController();
    container.current?.replaceChildren(cleanArticle(html));
    container.current?.addEventListener("click", (event) => follow(event), { signal: replaced.signal });
    return () => replaced.abort();
  }, [html]);

  return <article ref={container} className="prose deep-read" data-quotable />;
}
