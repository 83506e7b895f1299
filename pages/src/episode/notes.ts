import { xiaoyuzhouDomain } from "../bridge/addresses";
import type { Episode } from "../bridge/records";
import { asList, asRecord } from "../state/storage";
import { parseClock } from "../ui/format";
import { plainText, truncate } from "../ui/text";

/** The feeds of these two platforms cut their notes short; the rest is on the episode's own page. */
export function mayHaveFullerNotes({ notes, videoId, link }: Episode): boolean {
  const hasOwnPage = Boolean(videoId || link?.includes(`${xiaoyuzhouDomain}/episode/`));
  return hasOwnPage && plainText(notes ?? "").length < 800;
}

export interface NotesTranslation {
  paragraphs: string[];
  /** The translator's name, unless it was the web translation. */
  by?: string;
}

/** The stored translation, unless it was made from other notes than these. */
export function matchingTranslation(stored: unknown, notes: string): NotesTranslation | undefined {
  const { src, paras, by } = asRecord(stored);
  const paragraphs = asList(paras).filter((paragraph) => typeof paragraph === "string");
  if (paragraphs.length === 0 || (src && src !== `${notes.length}:${notes.slice(0, 40)}`)) return undefined;
  return { paragraphs, by: typeof by === "string" ? by : undefined };
}

export type NotePiece =
  | { kind: "text"; text: string }
  | { kind: "link"; text: string; address: string }
  | { kind: "stamp"; text: string; seconds: number };

const linkOrStamp = /(https?:\/\/[^\s"'“”‘’<>)\]}）】」』]+|(?<![\d:])\d{1,2}(?::[0-5]\d){1,2}(?!:?\d))/;

/** Cuts a paragraph into plain text, web addresses and times to jump to. */
export function notePieces(paragraph: string): NotePiece[] {
  return paragraph.split(linkOrStamp).flatMap((text, index): NotePiece | [] => {
    if (index % 2 === 0) return text ? { kind: "text", text } : [];
    if (!text.startsWith("http")) return { kind: "stamp", text, seconds: parseClock(text) };
    return { kind: "link", text: truncate(text.replace(/^https?:\/\/(www\.)?/, ""), 60), address: text };
  });
}
