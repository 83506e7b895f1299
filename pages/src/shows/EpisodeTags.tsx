import { Check } from "lucide-react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { useDownloadProgress, useOfflineCopy } from "../player/offline";
import { isFinished, minutesLeft, playedShare } from "../state/episodes";
import { ProgressBar } from "../ui/ProgressBar";
import { useHasSubtitles } from "./sharedMarks";

export function EpisodeTags({ episode }: { episode: Episode }) {
  const subtitled = useHasSubtitles(episode);
  return (
    <span className="episode-tags">
      <span className="row">
        <DownloadTag episodeId={episode.id} />
        {episode.deep && <span className="badge accent">{translate("精读")}</span>}
        {subtitled && <span className="badge">{translate("字幕")}</span>}
        {episode.videoId && <span className="badge">{translate("视频")}</span>}
      </span>
      <ProgressTag episode={episode} />
    </span>
  );
}

function DownloadTag({ episodeId }: { episodeId: string }) {
  const copy = useOfflineCopy(episodeId);
  const progress = useDownloadProgress(episodeId);
  if (copy) return <span className="badge saved">{translate("已下载")}</span>;
  if (progress === undefined) return null;
  return (
    <span className="badge accent">
      {progress ? translate("下载中 {pct}%", { pct: Math.round(progress * 100) }) : translate("下载中")}
    </span>
  );
}

function ProgressTag({ episode }: { episode: Episode }) {
  const share = playedShare(episode);
  if (share === 0) return null;
  return (
    <small className="row muted">
      {isFinished(episode) ? (
        <>
          <Check size={13} />
          {translate("已听完")}
        </>
      ) : (
        <>
          <ProgressBar share={share} />
          {translate("剩 {n} 分钟", { n: minutesLeft(episode) ?? 1 })}
        </>
      )}
    </small>
  );
}
