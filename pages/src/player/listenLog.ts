import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";
import { currentSettings } from "../state/appStore";

interface Listening {
  episode: Episode;
  seconds: number;
  /** The clock at the last update, while playing. */
  updatedAt?: number;
  translated: boolean;
}

const flushAfterSeconds = 20;
/** A longer gap between two updates means that the computer slept. */
const longestGapSeconds = 2;

let listening: Listening | undefined;

/** Counts the time really spent listening, whatever the speed and the seeks. */
export function logListening(episode: Episode, playing: boolean) {
  if (listening?.episode.id !== episode.id) {
    if (listening) flush(listening);
    listening = { episode, seconds: 0, translated: false };
  }
  const now = performance.now();
  if (playing && listening.updatedAt !== undefined) {
    listening.seconds += Math.min(longestGapSeconds, (now - listening.updatedAt) / 1000);
  }
  listening.updatedAt = playing ? now : undefined;
  listening.translated ||= currentSettings().subtitleMode !== "original";
  if (!playing || listening.seconds >= flushAfterSeconds) flush(listening);
}

function flush(collected: Listening) {
  const { episode, seconds, translated } = collected;
  if (seconds >= 1) api.logListen(episode.id, episode.showId, seconds, translated).catch(ignore);
  collected.seconds = 0;
}
