import type { ListenRow } from "../../pages/src/bridge/records";
import { addDays } from "../../pages/src/stats/days";
import { figuresOf } from "../../pages/src/stats/figures";
import { historyOf } from "../../pages/src/stats/history";
import { type Figure, race } from "./measure";

const today = "2026-03-04";
const hours = [7, 8, 12, 13, 18, 19, 22, 23];

/** A devoted listener: eight hourly rows and two new episodes every day. Through JSON, as the page gets them. */
function log(days: number): ListenRow[] {
  const rows = Array.from({ length: days * hours.length }, (_, index): ListenRow => {
    const episode = Math.floor(index / 4);
    return {
      day: addDays(today, Math.floor(index / hours.length) + 1 - days),
      hour: hours[index % hours.length] ?? 0,
      episodeId: `episode-${episode}`,
      showId: `show-${episode % 40}`,
      seconds: 300 + (index % 13) * 100,
      translated: index % 3 > 0,
      showTitle: `Show ${episode % 40}`,
      kind: "podcast",
      cover: "",
      episodeTitle: `A long conversation, part ${episode}`,
      video: false,
      duration: 3600,
      progress: 3500,
      published: 0,
    };
  });
  return JSON.parse(JSON.stringify(rows));
}

const computing = (rows: ListenRow[], times: number) => () => {
  for (let time = 0; time < times; time++) figuresOf(rows, historyOf(rows, today), 3650);
};

export default async function (): Promise<Figure[]> {
  // One year is timed ten times in a row: on a busy machine only runs of equal length are interrupted equally often.
  const { yardstick, ...tenYears } = await race(computing(log(3650), 1), computing(log(365), 10), 41);
  return [{ name: "statistics of ten years / one year", ...tenYears, yardstick: yardstick / 10, limit: 12 }];
}
