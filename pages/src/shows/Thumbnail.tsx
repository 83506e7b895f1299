import type { ReactNode } from "react";
import type { Episode } from "../bridge/records";
import { playedShare } from "../state/episodes";
import { classes } from "../ui/classes";
import { EpisodeCover } from "../ui/EpisodeCover";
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
  const { videoId } = episode;
  const share = playedShare(episode);
  const backed = wide && !videoId;
  return (
    <span className={classes("thumbnail", (wide || videoId) && "wide", backed && "backed")}>
      {backed && <EpisodeCover className="thumbnail-backdrop" episode={episode} />}
      <EpisodeCover episode={episode} />
      {children}
      {share > 0 && <ProgressBar share={share} />}
    </span>
  );
}
