import type { Segment } from "../bridge/records";
import { useApp } from "../state/appStore";

/** Time updates come a few times a second, so a line that waited for its very start would be late. */
const leadSeconds = 0.15;

/** The index of the last segment that has begun, or -1. */
export function activeLine(segments: Segment[], time: number): number {
  let low = 0;
  let high = segments.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if ((segments[middle]?.start ?? 0) <= time + leadSeconds) low = middle + 1;
    else high = middle;
  }
  return low - 1;
}

export const useActiveLine = (episodeId: string, segments: Segment[]) =>
  useApp(({ current, time }) => (current?.id === episodeId ? activeLine(segments, time) : -1));
