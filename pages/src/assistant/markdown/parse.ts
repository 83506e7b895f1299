import { parseClock } from "../../ui/format";

// The light Markdown that models write. It is read into plain records, so no part of it can ever become markup.

export type Span =
  | { kind: "text" | "code"; text: string }
  | { kind: "strong"; spans: Span[] }
  | { kind: "stamp"; text: string; seconds: number };

export type Block =
  | { kind: "p" | "h3" | "h4" | "blockquote"; spans: Span[] }
  | { kind: "hr" }
  /** Only a numbered list has a `start`. */
  | { kind: "list"; start?: number; items: Span[][] }
  | { kind: "table"; rows: Span[][][] };

const clock = String.raw`\d{1,2}:\d{2}(?::\d{2})?`;

/** "[12:34]", with the time as its group. */
export const stampPattern = String.raw`\[(${clock})\]`;

/** A stamp and, where it opens a range, the rest of that. */
export const rangePattern = String.raw`${stampPattern}(?:[ \t]*[-–~至][ \t]*\[${clock}\])?`;

const inlineMarks = new RegExp(String.raw`\*\*(.+?)\*\*|\x60([^\x60]+)\x60|${rangePattern}`, "g");

function parseLine(line: string): Span[] {
  const spans: Span[] = [];
  let position = 0;
  function takeTextUpTo(end: number) {
    if (end > position) spans.push({ kind: "text", text: line.slice(position, end) });
  }
  for (const { 0: whole, 1: strong, 2: code, 3: time = "", index } of line.matchAll(inlineMarks)) {
    takeTextUpTo(index);
    if (strong) spans.push({ kind: "strong", spans: parseLine(strong) });
    else if (code) spans.push({ kind: "code", text: code });
    else spans.push({ kind: "stamp", text: time, seconds: parseClock(time) });
    position = index + whole.length;
  }
  takeTextUpTo(line.length);
  return spans;
}

export function parseMarkdown(text: string): Block[] {
  const blocks: Block[] = [];
  /** The block of the line before, which a row or an item may continue. */
  let open: Block | undefined;
  for (const line of text.split("\n").map((each) => each.trim())) {
    if (/^\|(?:[ |:-]*\|)?$/.test(line)) continue;
    const block = line === "" ? undefined : parseBlock(line);
    if (block && open && extend(open, block)) continue;
    if (block) blocks.push(block);
    open = block;
  }
  return blocks;
}

function parseBlock(line: string): Block {
  if (/^\|.*\|$/.test(line)) {
    const cells = line.slice(1, -1).split("|");
    return { kind: "table", rows: [cells.map((cell) => parseLine(cell.trim()))] };
  }
  const [, number, item] = /^(?:[-*•]|(\d+)[.)、]) +(.*)/.exec(line) ?? [];
  if (item) return { kind: "list", start: number ? Number(number) : undefined, items: [parseLine(item)] };
  const [, level, heading] = /^(#{1,4}) +(.*)/.exec(line) ?? [];
  if (level && heading) return { kind: level.length <= 2 ? "h3" : "h4", spans: parseLine(heading) };
  if (line.startsWith(">")) return { kind: "blockquote", spans: parseLine(line.slice(1).trim()) };
  return line === "---" ? { kind: "hr" } : { kind: "p", spans: parseLine(line) };
}

/** Answers whether `next` was a further row or item of `open`. */
function extend(open: Block, next: Block): boolean {
  if (open.kind === "table" && next.kind === "table") open.rows.push(...next.rows);
  else if (open.kind === "list" && next.kind === "list" && typeof open.start === typeof next.start)
    open.items.push(...next.items);
  else return false;
  return true;
}
