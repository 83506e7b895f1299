import type { Episode } from "../bridge/records";
import { displayShowName } from "./catalogue";
import { clamp } from "./clamp";

type Progress = Pick<Episode, "progress" | "duration">;

/** From 0 to 1; 0 while the duration is unknown. */
export const playedShare = ({ progress, duration }: Progress) => (duration ? clamp(progress / duration, 0, 1) : 0);

export const isFinished = (episode: Progress) => playedShare(episode) >= 0.97;

export const isInProgress = (episode: Progress) => episode.progress > 5 && !isFinished(episode);

/** At least 1; undefined while the duration is unknown. */
export const minutesLeft = ({ progress, duration }: Progress) =>
  duration ? Math.max(1, Math.round((duration - progress) / 60)) : undefined;

export const isPlayable = (episode: Episode) => Boolean(episode.audioUrl || episode.videoId);

/** Opened by its own link: it belongs to a built-in show, whose title is never shown. */
export const isSingle = (episode: Episode) => episode.showId === "single";

/** The name of the episode's show for running text, or nothing where none is shown. */
export const showNameOf = (episode: Episode) => (isSingle(episode) ? "" : displayShowName(episode.showTitle ?? ""));
