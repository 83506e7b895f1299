import type { Episode } from "../bridge/records";

/** Such as "2025-03". The month counts from 0, as a date's does. */
export const monthKey = (year: number, month: number) =>
  `${String(year).padStart(4, "0")}-${String(month + 1).padStart(2, "0")}`;

export const yearOf = (key: string) => Number.parseInt(key, 10);

export const firstDayOf = (key: string) => new Date(`${key}-01T00:00`);

function monthOf({ published }: Episode) {
  if (published === null) return undefined;
  const date = new Date(published);
  return monthKey(date.getFullYear(), date.getMonth());
}

export function countByMonth(episodes: Episode[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const key of episodes.map(monthOf)) if (key) counts.set(key, (counts.get(key) ?? 0) + 1);
  return counts;
}

/** All of them when no month is selected. */
export const inMonth = (episodes: Episode[], key: string | undefined) =>
  key ? episodes.filter((episode) => monthOf(episode) === key) : episodes;
