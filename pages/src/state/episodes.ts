import type { Episode } from "../bridge/records";
import { clamp } from "./clamp";

type Progress = Pick<Episode, "progress" | "duration">;

/** From 0 to 1; 0 while the duration is unknown. */
export const playedShare = ({ progress, duration }: Progress) =>
  duration ? clamp(progress / duration, 0, 1) : 0;

export const isFinished = (episode: Progress) => playedShare(episode) >= 0.97;

export const isPlayable = (episode: Episode) =>
  Boolean(episode.audioUrl || episode.videoId);

/** Opened by its own link: it belongs to a built-in show, whose title is never shown. */
export const isSingle = (episode: Episode) => episode.showId === "single";
