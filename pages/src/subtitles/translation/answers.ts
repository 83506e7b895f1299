import { asList, asRecord, parseJson } from "../../state/storage";
import type { Lines } from "./batches";

/** The JSON value inside a model's answer, whatever fence or chatter surrounds it. */
export function extractJson(answer: string): unknown {
  const start = answer.search(/[[{]/);
  if (start < 0) throw new Error("模型没有返回 JSON");
  const end = Math.max(answer.lastIndexOf("}"), answer.lastIndexOf("]"));
  return JSON.parse(answer.slice(start, end + 1));
}

function listedEntries(answer: string): unknown[] {
  try {
    const json = extractJson(answer);
    return asList(Array.isArray(json) ? json : asRecord(json).t);
  } catch {
    return [];
  }
}

const wholeEntry = /\{\s*"id"\s*:\s*\d+\s*,\s*"text"\s*:\s*"(?:[^"\\]|\\.)*"\s*\}/g;

/** The lines that were asked for and can be read. An answer that breaks off still yields those before the break. */
export function parseTranslations(answer: string, ids: number[]): Lines {
  const lines: Lines = new Map();
  function take(entry: unknown) {
    const { id, text } = asRecord(entry);
    if (typeof id !== "number" || typeof text !== "string") return;
    if (ids.includes(id) && !lines.has(id)) lines.set(id, text.trim());
  }
  listedEntries(answer).forEach(take);
  if (lines.size < ids.length) answer.match(wholeEntry)?.map(parseJson).forEach(take);
  return lines;
}

const fullWidthMarks: Record<string, string> = { ".": "。", "?": "？", "!": "！" };

/** Models tend to drop the mark that ends a sentence. */
export function repairPunctuation(source: string, translation: string) {
  const [, mark = ""] = /([.?!])["'”’)]*$/.exec(source.trim()) ?? [];
  return /[\p{L}\p{N}）)」”]$/u.test(translation) ? translation + (fullWidthMarks[mark] ?? "") : translation;
}
