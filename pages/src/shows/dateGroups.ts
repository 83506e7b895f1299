import type { Episode } from "../bridge/records";
import { currentLanguage } from "../i18n/language";
import { translate } from "../i18n/translate";
import { dayMs, formatDate } from "../ui/format";

/** Counts calendar days, whatever a change to summer time did to their length. */
const dayNumber = (date: Date) => Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / dayMs;

export function groupLabel(published: number | null, now = new Date()): string {
  if (published === null) return translate("更早");
  const date = new Date(published);
  const days = dayNumber(now) - dayNumber(date);
  if (days <= 0) return translate("今天");
  if (days === 1) return translate("昨天");
  if (days < 7) return translate("本周");

  const thisYear = date.getFullYear() === now.getFullYear();
  if (thisYear && date.getMonth() === now.getMonth()) return translate("本月");
  if (currentLanguage() === "zh-CN") return `${thisYear ? "" : `${date.getFullYear()} 年 `}${date.getMonth() + 1} 月`;
  return formatDate(date, { month: "long", year: thisYear ? undefined : "numeric" });
}

/** Keeps the order, and starts a group wherever the label changes. */
export function groupByDate(episodes: Episode[]) {
  const groups: { label: string; episodes: Episode[] }[] = [];
  for (const episode of episodes) {
    const label = groupLabel(episode.published);
    const last = groups.at(-1);
    if (last?.label === label) last.episodes.push(episode);
    else groups.push({ label, episodes: [episode] });
  }
  return groups;
}
