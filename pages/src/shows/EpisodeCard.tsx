import { Play } from "lucide-react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { playAll } from "../player/queue";
import { isInProgress, minutesLeft, showNameOf } from "../state/episodes";
import { openEpisode } from "../state/navigation";
import { formatRelativeDate } from "../ui/format";
import { useTitleTranslation } from "../ui/titleTranslation";
import { useHasSubtitles } from "./sharedMarks";
import { Thumbnail } from "./Thumbnail";
import "./EpisodeCard.css";

export function EpisodeCard({ episode }: { episode: Episode }) {
  const title = useTitleTranslation(episode.title) ?? episode.title;
  const subtitled = useHasSubtitles(episode);
  const showName = showNameOf(episode);
  const left = isInProgress(episode) && minutesLeft(episode);
  return (
    <article className="episode-card">
      <button type="button" className="episode-card-body" title={episode.title} onClick={() => openEpisode(episode)}>
        <Thumbnail episode={episode} wide>
          {subtitled && <span className="badge">{translate("有字幕")}</span>}
        </Thumbnail>
        <small className="episode-card-facts muted">
          {showName && <span className="ellipsis">{showName}</span>}
          <span>{left ? translate("剩 {n} 分钟", { n: left }) : formatRelativeDate(episode.published)}</span>
        </small>
        <strong className="line-clamp">{title}</strong>
      </button>
      <button
        type="button"
        className="episode-card-play"
        title={translate("播放")}
        aria-label={translate("播放")}
        onClick={() => playAll([episode])}
      >
        <Play size={15} fill="currentColor" />
      </button>
    </article>
  );
}
