import type { Episode } from "../bridge/records";
import { hasSubtitles } from "../shows/sharedMarks";
import { isFinished, isInProgress } from "../state/episodes";

const longestStrip = 12;
const reorderedCount = 18;

/** The episode to continue, and what else waits to be heard. */
export function nextUp(recent: Episode[], favorites: Episode[]) {
  const [toContinue, ...alsoBegun] = recent.filter(isInProgress);
  const waiting = favorites.filter((episode) => !isInProgress(episode) && !isFinished(episode));
  return { toContinue, strip: onceEach([...alsoBegun, ...waiting]).slice(0, longestStrip) };
}

const onceEach = (episodes: Episode[]) =>
  episodes.filter((episode, index) => episodes.findIndex(({ id }) => id === episode.id) === index);

/** The newest episodes that are not finished: those among which the home view chooses its cards. */
export const newestUnfinished = (latest: Episode[]) =>
  latest.filter((episode) => !isFinished(episode)).slice(0, reorderedCount);

export const subtitledFirst = (episodes: Episode[], shared: ReadonlySet<string>) =>
  episodes.toSorted((first, second) => Number(hasSubtitles(second, shared)) - Number(hasSubtitles(first, shared)));
