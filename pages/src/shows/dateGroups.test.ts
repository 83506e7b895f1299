import { expect, test } from "vitest";
import { setLanguage } from "../i18n/language";
import { groupLabel } from "./dateGroups";

const now = new Date("2025-03-20T00:30");

test.for([
  ["2025-03-21T09:00", "今天", "Today"],
  ["2025-03-19T23:50", "昨天", "Yesterday"],
  ["2025-03-14T00:00", "本周", "This week"],
  ["2025-03-13T23:59", "本月", "This month"],
  ["2025-02-28T12:00", "2 月", "February"],
  ["2024-03-20T12:00", "2024 年 3 月", "March 2024"],
] as const)("%s falls under %s", async ([date, chinese, english]) => {
  const published = new Date(date).getTime();
  await setLanguage("zh-CN");
  expect(groupLabel(published, now)).toBe(chinese);
  await setLanguage("en");
  expect(groupLabel(published, now)).toBe(english);
});
