import type { ListenRow } from "../bridge/records";
import { addDays, weekdayOf } from "./days";
import { type History, isForeign, showKeyOf } from "./history";
import { best, largestFirst, secondsBy, secondsOf } from "./tally";

const showsRanked = 6;

/** An episode's first row of the period, with the seconds of all of them. */
export type EpisodeTotal = ListenRow;

export type Figures = ReturnType<typeof figuresOf>;

/** Less than a minute was a look, not a listen. */
const isHeard = ({ seconds }: EpisodeTotal) => seconds > 60;

const isFinished = (episode: EpisodeTotal) =>
  isHeard(episode) && episode.duration > 0 && episode.progress >= episode.duration * 0.9;

/** The figures of the last `days` days, today included. */
export function figuresOf(allRows: ListenRow[], history: History, days: number) {
  const start = addDays(history.today, 1 - days);
  const rows = allRows.filter(({ day }) => day >= start);
  const episodes = episodeTotals(rows);
  const perDay = largestFirst(history.secondsPerDay).filter(({ name }) => name >= start);
  const perHour = secondsBy(rows, (row) => row.hour);
  const hours = Array.from({ length: 24 }, (_, hour) => perHour.get(hour) ?? 0);
  return {
    seconds: secondsOf(episodes),
    translatedSeconds: secondsOf(rows.filter((row) => row.translated)),
    foreignSeconds: secondsOf(episodes.filter(isForeign)),
    episodes,
    heard: episodes.filter(isHeard),
    finished: episodes.filter(isFinished),
    shows: topShows(rows, episodes, history),
    hours,
    peakHour: peakOf(hours),
    busiestDay: perDay[0],
    latestNight: latestNight(rows),
    weekdayAverage: average(perDay.filter(({ name }) => weekdayOf(name) < 5)),
    weekendAverage: average(perDay.filter(({ name }) => weekdayOf(name) >= 5)),
  };
}

function episodeTotals(rows: ListenRow[]): EpisodeTotal[] {
  const totals = new Map<string, EpisodeTotal>();
  for (const row of rows) {
    const total = totals.get(row.episodeId);
    if (!total) {
      totals.set(row.episodeId, { ...row });
    } else {
      total.seconds += row.seconds;
      if (row.day < total.day) total.day = row.day;
    }
  }
  return [...totals.values()];
}

function topShows(rows: ListenRow[], episodes: EpisodeTotal[], history: History) {
  const top = largestFirst(secondsBy(episodes, showKeyOf)).slice(0, showsRanked);
  const monthsOf = new Map(top.map(({ name }) => [name, new Set<string>()]));
  for (const row of rows) monthsOf.get(showKeyOf(row))?.add(row.day.slice(0, 7));
  return top.flatMap(({ name: key, seconds }) => {
    const own = episodes.filter((episode) => showKeyOf(episode) === key);
    return own.slice(0, 1).map((sample) => ({
      key,
      seconds,
      /** One of its episodes, for the titles and the cover. */
      sample,
      episodes: own.length,
      finished: own.filter(isFinished).length,
      months: monthsOf.get(key)?.size ?? 0,
      firstDay: history.firstDayOfShow.get(key) ?? sample.day,
    }));
  });
}

/** The hours of the peak that starts at the given one. */
export const peakHours = (start: number) => [start, (start + 1) % 24, (start + 2) % 24];

const peakOf = (hours: number[]) =>
  best([...hours.keys()], (start) => peakHours(start).reduce((sum, hour) => sum + (hours[hour] ?? 0), 0)) ?? 0;

function latestNight(rows: ListenRow[]) {
  let latest: ListenRow | undefined;
  for (const row of rows) {
    if (row.hour > 4 || row.seconds <= 120) continue;
    if (!latest || row.hour > latest.hour || (row.hour === latest.hour && row.day > latest.day)) latest = row;
  }
  return latest;
}

const average = (days: { seconds: number }[]) => days.length && secondsOf(days) / days.length;
