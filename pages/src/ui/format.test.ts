import { expect, test } from "vitest";
import { formatClock, formatDuration, formatRelativeDate, formatSize } from "./format";

test("positions, durations and sizes change their unit at the right point", () => {
  expect([0, 59.9, 3599, 3600].map(formatClock)).toEqual(["0:00", "0:59", "59:59", "1:00:00"]);
  expect([3569, 3570, 7500].map(formatDuration)).toEqual(["59 分钟", "1 小时 0 分", "2 小时 5 分"]);
  expect([0, 2 ** 20, 1.5 * 2 ** 30].map(formatSize)).toEqual(["1 KB", "1 MB", "1.5 GB"]);
});

test.each([
  ["2026-03-10T01:00", "今天"],
  ["2026-03-09T23:00", "昨天"],
  ["2026-03-07T09:00", "3 天前"],
  ["2026-01-05T09:00", "1月5日"],
  ["2026-03-20T09:00", "3月20日"],
  ["2025-12-31T09:00", "2025/12/31"],
])("on the 10th of March 2026, %s reads %s", (date, expected) => {
  expect(formatRelativeDate(new Date(date).getTime(), new Date("2026-03-10T12:00"))).toBe(expected);
});
