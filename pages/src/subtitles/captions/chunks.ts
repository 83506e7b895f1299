import type { Segment } from "../../bridge/records";
import { clamp } from "../../state/clamp";
import { hasIdeograph } from "../../ui/text";
import type { Wording } from "../displayMode";

const rules = {
  cjk: {
    clauseLength: 14,
    maximum: 30,
    // A closing quote stays with the mark before it.
    afterPiece: /(?<=[，。！？；：、,!?;]["'”’」』）)\]]*|\.(?!\d)["'”’」』）)\]]*)(?![”’」』）)\]])/,
  },
  other: { clauseLength: 38, maximum: 80, afterPiece: /(?<=\s)/ },
};

type Script = keyof typeof rules;

const sentenceEnd = /[。！？.!?]["'”’」』）)\]]*$/;
const clauseEnd = /[，；：,;:]$/;
const abbreviation = /^(?:(?:[A-Z]\.)+|(?:Mr|Mrs|Ms|Dr|St|vs|etc|Inc|Co|Jr|Sr|No|Vol)\.)$/;

const onlySeemsToEnd = (word: string, next = "") =>
  abbreviation.test(word) || (word.endsWith(".") && /^[a-z\d]/.test(next));

/** Cuts a line into pieces that can be read at a glance, at sentence and clause ends where it can. */
export function displayChunks(text: string, script: Script = hasIdeograph(text) ? "cjk" : "other"): string[] {
  const { clauseLength, maximum, afterPiece } = rules[script];
  const pieces = text.split(afterPiece);
  const chunks: string[] = [];
  let open = "";
  function close() {
    if (open.trim()) chunks.push(open.trim());
    open = "";
  }

  for (const [index, piece] of pieces.entries()) {
    if ((open + piece).trim().length > maximum) close();
    open += piece;
    const chunk = open.trim();
    const endsSentence =
      sentenceEnd.test(chunk) && (script === "cjk" || !onlySeemsToEnd(piece.trim(), pieces[index + 1]));
    if (endsSentence || (chunk.length >= clauseLength && clauseEnd.test(chunk))) close();
  }
  close();
  return chunks.length > 0 ? chunks : [text];
}

/** How much of the line has been spoken, from 0 to 1. */
export const shareOfLine = ({ start, end }: Segment, time: number) =>
  clamp((time - start) / Math.max(0.5, end - start), 0, 1);

function chunkIndexAt(chunks: string[], share: number): number {
  let left = share * chunks.join("").length;
  for (const [index, { length }] of chunks.entries()) {
    left -= length;
    if (left <= 0) return index;
  }
  return chunks.length - 1;
}

export function chunkAt(text: string, share: number, script?: Script) {
  const chunks = displayChunks(text, script);
  return chunks[chunkIndexAt(chunks, share)];
}

interface CaptionRow extends Wording {
  /** Tells the row from every other of the episode. */
  key: string;
}

/** The chunk that is being spoken with its part of the translation, and the one that follows. */
export function captionRows(
  segments: Segment[],
  items: (string | null)[],
  line: number,
  time: number,
): { now?: CaptionRow; next?: CaptionRow } {
  const segment = segments[line];
  if (!segment) return {};
  const originals = displayChunks(segment.text);
  const translations = translatedChunks(items[line], originals.length);
  const spoken = chunkIndexAt(originals, shareOfLine(segment, time));
  const matching = Math.floor((spoken * translations.length) / originals.length);
  const row = (chunk: number, translated: number) => ({
    key: `${line}.${chunk}`,
    original: originals[chunk],
    translation: translations[translated],
  });

  const following = segments[line + 1];
  const next =
    spoken + 1 < originals.length
      ? row(spoken + 1, matching + 1)
      : following && {
          key: `${line + 1}.0`,
          original: displayChunks(following.text)[0],
          translation: translatedChunks(items[line + 1], displayChunks(following.text).length)[0],
        };
  return { now: row(spoken, matching), next };
}

/** Rows follow the original's chunks, so a translation that has more is joined up, or some would never be shown. */
function translatedChunks(item: string | null | undefined, most: number): string[] {
  const chunks = item ? displayChunks(item, "cjk") : [];
  if (chunks.length <= most) return chunks;
  const start = (row: number) => Math.floor((row * chunks.length) / most);
  return Array.from({ length: most }, (_, row) => chunks.slice(start(row), start(row + 1)).join(""));
}
