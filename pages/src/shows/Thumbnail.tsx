import type { ReactNode } from "react";
import { youtube } from "../bridge/addresses";
import type { Episode } from "../bridge/records";
import { isSingle, playedShare } from "../state/episodes";
import { Cover } from "../ui/Cover";
import { classes } from "../ui/classes";
import { ProgressBar } from "../ui/ProgressBar";
import "./Thumbnail.css";

interface Props {
  episode: Episode;
  /** Makes it 16:9 even for a square cover, which then stands before a blurred copy of itself. */
  wide?: boolean;
  /** Badges. */
  children?: ReactNode;
}

export function Thumbnail({ episode, wide, children }: Props) {
  const { cover, videoId } = episode;
  const share = playedShare(episode);
  const backed = wide && !videoId;
  return (
    <span
      className={classes(
        "thumbnail",
        (wide || videoId) && "wide",
        backed && "backed",
      )}
    >
      {backed && <Cover className="thumbnail-backdrop" src={cover} />}
      <Cover
        src={cover}
        fallbackSrc={videoId ? youtube.still(videoId, "mq") : undefined}
        title={(!isSingle(episode) && episode.showTitle) || episode.title}
      />
      {children}
      {share > 0 && <ProgressBar share={share} />}
    </span>
  );
}
