// A day is the local date as "2026-01-31", so that days sort and compare as texts.

export const dayOf = (date: Date) =>
  [date.getFullYear(), date.getMonth() + 1, date.getDate()].map((part) => String(part).padStart(2, "0")).join("-");

/** The day's local midnight. */
export const dateOf = (day: string) => new Date(`${day}T00:00`);

/** By the calendar, because a day is not always 24 hours long. */
export function addDays(day: string, count: number): string {
  const date = dateOf(day);
  date.setDate(date.getDate() + count);
  return dayOf(date);
}

/** From 0 for Monday to 6 for Sunday. */
export const weekdayOf = (day: string) => (dateOf(day).getDay() + 6) % 7;

const mondayOf = (day: string) => addDays(day, -weekdayOf(day));

/** The Mondays of the last weeks, ending with that of the current one. */
export const lastMondays = (today: string, weeks: number) =>
  Array.from({ length: weeks }, (_, index) => addDays(mondayOf(today), (index + 1 - weeks) * 7));
