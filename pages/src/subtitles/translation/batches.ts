import type { Segment } from "../../bridge/records";
import type { TranslatedLines } from "../transcriptStore";
import type { Limits } from "./limits";

/** Segment indexes, in order. */
export type Batch = number[];

/** Translations by segment index. */
export type Lines = Map<number, string>;

/** Cuts the untranslated segments into unbroken stretches within the limits. */
export function makeBatches(segments: Segment[], items: TranslatedLines, limits: Limits): Batch[] {
  const batches: Batch[] = [];
  let characters = 0;
  for (const [index, { text }] of segments.entries()) {
    if (items[index] !== null) continue;
    const batch = batches.at(-1);
    characters += text.length;
    if (batch?.at(-1) === index - 1 && batch.length < limits.lines && characters <= limits.characters) {
      batch.push(index);
    } else {
      batches.push([index]);
      characters = text.length;
    }
  }
  return batches;
}

/** The place of the batch that the listener needs soonest. What has been played counts as twice as far away. */
export function nearestBatch(batches: Batch[], segments: Segment[], position: number): number {
  const distances = batches.map((batch) => {
    const start = segments[Math.min(...batch)]?.start ?? 0;
    const end = segments[Math.max(...batch)]?.end ?? 0;
    return end < position ? 2 * (position - end) : Math.max(0, start - position);
  });
  return distances.indexOf(Math.min(...distances));
}
