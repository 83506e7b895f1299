import { platformDomains } from "../bridge/addresses";

/** Whether what the user typed is to be subscribed rather than searched for. */
export function isLink(text: string): boolean {
  const typed = text.trim().toLowerCase();
  return /^(https?:\/\/|@)|\.(xml|rss)\b/.test(typed) || platformDomains.some((domain) => typed.includes(domain));
}

export const normalizeLink = (link: string) =>
  link
    .trim()
    .toLowerCase()
    .replace(/^https?:\/\/|\/+$/g, "");

export const isSameLink = (first: string, second: string) => normalizeLink(first) === normalizeLink(second);
