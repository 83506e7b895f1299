import { deferText } from "../i18n/translate";
import { catalogue } from "../state/catalogue";
import type { EpisodeTotal } from "./figures";
import { largestFirst, secondsBy } from "./tally";

function topicOf(showTitle: string): string {
  const beginning = showTitle.slice(0, 12).toLowerCase();
  // Every title starts with an empty one.
  const candidates = showTitle ? catalogue : [];
  const row =
    candidates.find(({ title, channel, zh }) => [title, channel, zh].includes(showTitle)) ??
    candidates.find(({ title }) => title.toLowerCase().startsWith(beginning));
  return row?.topics.find((topic) => topic !== "柏岩精读") ?? deferText("其他");
}

/** The seconds of each topic, as the catalogue files the shows. */
export function topicsOf(episodes: EpisodeTotal[]) {
  const shows = largestFirst(secondsBy(episodes, (episode) => episode.showTitle));
  return largestFirst(secondsBy(shows, (show) => topicOf(show.name)));
}
