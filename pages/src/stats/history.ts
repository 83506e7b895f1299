import type { ListenRow } from "../bridge/records";
import { hasIdeograph } from "../ui/text";
import { addDays, lastMondays } from "./days";
import { secondsBy, secondsOf } from "./tally";

/** A day counts for a streak from five minutes on. */
const streakSeconds = 300;
const weeksCharted = 12;

export const isForeign = (row: ListenRow) => !hasIdeograph(row.episodeTitle);

/** An episode that was opened by its own link, or whose show is gone, stands for itself among the shows. */
export const isSingleRow = (row: ListenRow) => row.showId === "single" || !row.showTitle;

export const showKeyOf = (row: ListenRow) => (isSingleRow(row) ? row.episodeId : row.showId);

export type History = ReturnType<typeof historyOf>;

/** The figures that take in every row, whatever the period. */
export function historyOf(rows: ListenRow[], today: string) {
  const secondsPerDay = secondsBy(rows, (row) => row.day);
  const firstDayOfShow = new Map<string, string>();
  for (const row of rows) {
    const first = firstDayOfShow.get(showKeyOf(row));
    if (!first || row.day < first) firstDayOfShow.set(showKeyOf(row), row.day);
  }
  return { today, secondsPerDay, firstDayOfShow, ...streaks(secondsPerDay, today), weeks: foreignWeeks(rows, today) };
}

function streaks(secondsPerDay: Map<string, number>, today: string) {
  const counted = [...secondsPerDay].filter(([, seconds]) => seconds >= streakSeconds).map(([day]) => day);
  const runEndingOn = new Map<string, number>();
  for (const day of counted.sort()) runEndingOn.set(day, (runEndingOn.get(addDays(day, -1)) ?? 0) + 1);
  return {
    // Today is not over, so it breaks no streak yet.
    streak: runEndingOn.get(today) ?? runEndingOn.get(addDays(today, -1)) ?? 0,
    bestStreak: Math.max(0, ...runEndingOn.values()),
  };
}

/** How much of each week's foreign-language listening went without Chinese subtitles. */
function foreignWeeks(rows: ListenRow[], today: string) {
  const mondays = lastMondays(today, weeksCharted);
  const [start = today] = mondays;
  const recent = rows.filter((row) => row.day >= start && isForeign(row));
  return mondays.map((monday) => {
    const end = addDays(monday, 7);
    const week = recent.filter(({ day }) => day >= monday && day < end);
    const seconds = secondsOf(week);
    return { monday, seconds, unaidedShare: seconds && secondsOf(week.filter((row) => !row.translated)) / seconds };
  });
}
