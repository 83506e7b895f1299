import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";
import { appStore } from "../state/appStore";
import { logListening } from "./listenLog";
import { isCurrent } from "./playback";

const saveEverySeconds = 10;
/** The program keeps the position in memory in between, and stores it when it ends without the page's last save. */
const noteEverySeconds = 1;
let lastSaved = 0;
let lastNoted = 0;

export function saveProgress(episodeId: string, seconds: number) {
  lastSaved = seconds;
  lastNoted = seconds;
  api.setProgress(episodeId, seconds).catch(ignore);
}

function noteProgress(episodeId: string, seconds: number) {
  lastNoted = seconds;
  api.noteProgress(episodeId, seconds).catch(ignore);
}

/** Called by every engine on each time update. */
export function reportProgress(episode: Episode, position: number, duration: number) {
  if (!isCurrent(episode.id)) return;
  const { playing, length } = appStore.getState();
  logListening(episode, playing);
  appStore.setState({ time: position, length: knownDuration(duration) ?? length });
  if (Math.abs(position - lastSaved) > saveEverySeconds) saveProgress(episode.id, position);
  else if (position > 0 && Math.abs(position - lastNoted) >= noteEverySeconds) noteProgress(episode.id, position);
}

/** Engines give NaN or 0 before they know, and Infinity for a stream. */
export const knownDuration = (duration: number) => (Number.isFinite(duration) && duration > 0 ? duration : undefined);

/** An episode that was barely begun, or heard to its end, starts over. */
export function resumePosition(position: number, duration: number) {
  return position > 5 && position < (knownDuration(duration) ?? Number.POSITIVE_INFINITY) - 10 ? position : 0;
}

/** For the life of the page: logs the listening time when playback stops, and keeps it and the position on closing. */
export function watchPlayback() {
  appStore.subscribe((state, previous) => {
    if (previous.playing && !state.playing && previous.current) logListening(previous.current, false);
  });
  window.addEventListener("beforeunload", () => {
    const { current, time, player } = appStore.getState();
    if (!current) return;
    logListening(current, false);
    if (player && time > 0) saveProgress(current.id, time);
  });
}
