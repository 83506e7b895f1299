import { AudioLines } from "lucide-react";
import { memo } from "react";
import type { Episode, SearchHit } from "../bridge/records";
import { useLanguage } from "../i18n/language";
import { translate } from "../i18n/translate";
import { seekInEpisode, useIsCurrent } from "../player/playback";
import { saveProgress } from "../player/progress";
import { showNameOf } from "../state/episodes";
import { openEpisode } from "../state/navigation";
import { formatClock, formatDuration, formatRelativeDate, joinFacts } from "../ui/format";
import { Highlight } from "../ui/Highlight";
import { EpisodeTags } from "./EpisodeTags";
import { Thumbnail } from "./Thumbnail";
import { TranslatedTitle } from "./TranslatedTitle";
import "./EpisodeRow.css";

interface Props {
  episode: Episode;
  withShowName?: boolean;
  /** Where a search found the episode, and the words that it looked for. */
  hit?: SearchHit;
  terms?: string[];
}

export const EpisodeRow = memo(function EpisodeRow({ episode, withShowName, hit, terms = [] }: Props) {
  useLanguage();
  const isCurrent = useIsCurrent(episode.id);
  const { duration, videoId } = episode;
  const time = hit?.time ?? null;
  return (
    <button
      type="button"
      className="episode-row"
      aria-current={isCurrent}
      onClick={() => (time === null ? openEpisode(episode) : playFromHit(episode, time))}
    >
      <Thumbnail episode={episode}>
        {videoId && duration ? <time className="badge">{formatClock(duration)}</time> : null}
      </Thumbnail>
      <span className="episode-row-text">
        <small className="episode-row-facts muted">
          {isCurrent && <AudioLines size={13} />}
          <span className="ellipsis">
            {joinFacts(
              withShowName && showNameOf(episode),
              formatRelativeDate(episode.published),
              duration ? formatDuration(duration) : null,
            )}
          </span>
        </small>
        <TranslatedTitle title={episode.title} terms={terms} />
        {hit && hit.field !== "title" && <Snippet hit={hit} terms={terms} />}
      </span>
      <EpisodeTags episode={episode} />
    </button>
  );
});

function Snippet({ hit, terms }: { hit: SearchHit; terms: string[] }) {
  return (
    <span className="episode-row-snippet line-clamp">
      <span className="badge accent">
        {hit.time === null ? translate("简介") : `${translate("字幕")} ${formatClock(hit.time)}`}
      </span>{" "}
      <Highlight text={hit.snippet} terms={terms} />
    </span>
  );
}

/** A second early, so that the first word is not cut off. */
function playFromHit(episode: Episode, time: number) {
  const progress = Math.max(0, time - 1);
  saveProgress(episode.id, progress);
  seekInEpisode({ ...episode, progress }, progress);
  openEpisode(episode);
}
