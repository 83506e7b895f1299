import { currentLanguage } from "../i18n/language";
import { translate } from "../i18n/translate";

const twoDigits = (value: number) => String(value).padStart(2, "0");

/** A position as m:ss, or h:mm:ss from one hour on. */
export function formatClock(position: number): string {
  const total = Math.max(0, Math.floor(position));
  const hours = Math.floor(total / 3600);
  const minutes = Math.floor(total / 60) % 60;
  return `${hours > 0 ? `${hours}:${twoDigits(minutes)}` : minutes}:${twoDigits(total % 60)}`;
}

export const parseClock = (clock: string) => clock.split(":").reduce((total, part) => total * 60 + Number(part), 0);

export function formatDuration(seconds: number): string {
  const minutes = Math.round(seconds / 60);
  return minutes >= 60
    ? translate("{h} 小时 {m} 分", { h: Math.floor(minutes / 60), m: minutes % 60 })
    : translate("{m} 分钟", { m: minutes });
}

export function formatSize(bytes: number): string {
  if (bytes >= 2 ** 30) return `${(bytes / 2 ** 30).toFixed(1)} GB`;
  if (bytes >= 2 ** 20) return `${Math.round(bytes / 2 ** 20)} MB`;
  return `${Math.max(1, Math.round(bytes / 2 ** 10))} KB`;
}

const dateFormats = new Map<string, Intl.DateTimeFormat>();

/** A date in the interface language. Making a format is slow and lists show hundreds of dates, so they are kept. */
export function formatDate(instant: number | Date, options: Intl.DateTimeFormatOptions = {}): string {
  const key = currentLanguage() + JSON.stringify(options);
  const format = dateFormats.get(key) ?? new Intl.DateTimeFormat(currentLanguage(), options);
  dateFormats.set(key, format);
  return format.format(instant);
}

export const dayMs = 86_400_000;

export function formatRelativeDate(instant: number | null, now = new Date()): string {
  if (instant === null) return "";
  const date = new Date(instant);
  const days = (now.getTime() - instant) / dayMs;
  if (Math.abs(days) < 1 && date.getDate() === now.getDate()) return translate("今天");
  if (days > 0 && days < 2) return translate("昨天");
  if (days > 0 && days < 7) return translate("{days} 天前", { days: Math.floor(days) });
  return formatDate(date, date.getFullYear() === now.getFullYear() ? { month: "short", day: "numeric" } : {});
}

/** The facts that are known, with dots between them. */
export const joinFacts = (...facts: (string | false | null | undefined)[]) => facts.filter(Boolean).join(" · ");
