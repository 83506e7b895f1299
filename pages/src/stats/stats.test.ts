import { expect, test } from "vitest";
import type { ListenRow } from "../bridge/records";
import { catalogue } from "../state/catalogue";
import { addDays, dateOf } from "./days";
import { factsOf } from "./facts";
import { figuresOf } from "./figures";
import { historyOf } from "./history";
import { isLogged } from "./rows";
import { topicsOf } from "./topics";
import { durationText, equivalentOf, personaOf } from "./wording";

/** A Wednesday. */
const today = "2026-03-04";

const row = (daysAgo: number, seconds: number, details: Partial<ListenRow> = {}): ListenRow => ({
  day: addDays(today, -daysAgo),
  hour: 12,
  episodeId: "episode",
  showId: "show",
  seconds,
  translated: true,
  showTitle: "A show",
  kind: "podcast",
  cover: "",
  episodeTitle: "An episode",
  video: false,
  duration: 0,
  progress: 0,
  published: 0,
  ...details,
});

const weekOf = (rows: ListenRow[]) => figuresOf(rows, historyOf(rows, today), 7);

const facts = (rows: ListenRow[]) => factsOf(weekOf(rows), historyOf(rows, today)).map(({ figure }) => figure);

test("rows that the log cannot have written are left out, so that they hide none of the true ones", () => {
  const rows = [row(0, 500), row(0, -1e300), row(0, 1e300), row(0, 5, { hour: 24 }), row(0, 5, { day: "x" })];
  expect(weekOf(rows.filter(isLogged)).seconds).toBe(500);
});

test("a period counts its own days, and ranks shows beside single episodes", () => {
  const figures = weekOf([
    row(0, 100, { duration: 1000, progress: 900 }),
    row(6, 200, { duration: 1000, progress: 900, translated: false }),
    row(7, 9000),
    row(3, 400, { episodeId: "chinese", episodeTitle: "中文", showId: "single" }),
    row(3, 60, { episodeId: "glance", showId: "single", duration: 60, progress: 60 }),
  ]);
  expect(figures).toMatchObject({
    seconds: 760,
    translatedSeconds: 560,
    foreignSeconds: 360,
    heard: { length: 2 },
    finished: { length: 1 },
    weekdayAverage: 150,
    weekendAverage: 460,
    shows: [
      { key: "chinese" },
      { key: "show", seconds: 300, episodes: 1, finished: 1, months: 2, firstDay: "2026-02-25" },
      { key: "glance" },
    ],
  });
});

test.each([
  ["a short today breaks nothing", [row(0, 120), ...[1, 2, 3, 4].map((ago) => row(ago, 600))], 4, 4],
  ["a short yesterday does", [row(0, 300), row(1, 299), row(2, 300), row(3, 300)], 1, 2],
  ["an old run is only the best", [row(3, 300), row(2, 300)], 0, 2],
])("streaks: %s", (_, rows, streak, bestStreak) => {
  expect(historyOf(rows, today)).toMatchObject({ streak, bestStreak });
});

test("the twelve weeks start on Mondays and count only foreign episodes", () => {
  const { weeks } = historyOf(
    [row(2, 300), row(0, 100, { translated: false }), row(3, 50), row(0, 900, { episodeTitle: "中文" })],
    today,
  );
  expect(weeks).toHaveLength(12);
  expect(weeks.slice(-2)).toEqual([
    { monday: "2026-02-23", seconds: 50, unaidedShare: 0 },
    { monday: "2026-03-02", seconds: 400, unaidedShare: 0.25 },
  ]);
});

test.each([
  [[...Array(24).keys()], 0, "深夜守灯人"],
  [[23, 0, 1, 12], 23, "夜航者"],
  [[9, 10, 11], 9, "上午派"],
])("listening in the hours %j peaks at %d", (hours, peak, persona) => {
  const { peakHour } = weekOf(hours.map((hour) => row(0, 60, { hour })));
  expect([peakHour, personaOf(peakHour).name]).toEqual([peak, persona]);
});

test("facts come in their order, four at most", () => {
  const published = dateOf(addDays(today, -2)).getTime();
  const early = (episodeId: string) => row(1, 100, { episodeId, duration: 100, progress: 100, published });
  const long = { duration: 5400, progress: 5400 };
  expect(facts([early("a")])).toEqual([]);
  expect(facts([early("a"), early("b"), row(0, 300, long), row(1, 300, long), row(2, 300, long)])).toEqual([
    "2 集",
    "1 小时 30 分",
    "3 天",
  ]);
  expect(
    facts([early("a"), early("b"), row(0, 7200, { ...long, hour: 1 }), row(2, 900, { ...long, hour: 3 })]),
  ).toEqual(["2 小时", "03:00", "1.5 遍", "2 集"]);
});

test("a show's topic comes from the catalogue, and an untitled one has none", () => {
  const [known] = catalogue;
  const episodes = [row(0, 30, { showTitle: known?.title.toUpperCase() }), row(0, 25, { showTitle: "" }), row(0, 10)];
  expect(topicsOf(episodes)).toEqual([
    { name: "其他", seconds: 35 },
    { name: known?.topics[0], seconds: 30 },
  ]);
});

test.each([
  [59, "59 秒", "一首歌"],
  [3000, "50 分钟", "13 首歌"],
  [7190, "2 小时", "30 首歌"],
  [14 * 3600, "14 小时", "一次北京直飞纽约"],
  [20 * 3600 + 60, "20 小时 1 分", "1.5 次北京直飞纽约"],
])("%d seconds are %s, or %s", (seconds, duration, equivalent) => {
  expect([durationText(seconds), equivalentOf(seconds).text]).toEqual([duration, equivalent]);
});
