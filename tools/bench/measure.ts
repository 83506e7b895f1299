import { readFileSync } from "node:fs";

/** One figure of the table. A benchmark is a file NAME.bench.ts whose default export answers a list of them. */
export interface Figure {
  name: string;
  unit: "ms" | "MB" | "KB" | "";
  measured: number;
  /** Measured in the same run. With one, `limit` is a ratio; without, it is in the unit. */
  yardstick?: number;
  limit: number;
}

export function median(values: number[]): number {
  return values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)] ?? Number.NaN;
}

export async function milliseconds(work: () => unknown): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}

/** The median time of each. They take turns, so that a change in the machine's load hits both alike. */
export async function race(measured: () => unknown, yardstick: () => unknown, rounds = 5, tidyUp?: () => unknown) {
  const ours: number[] = [];
  const theirs: number[] = [];
  for (let round = 0; round < rounds; round++) {
    ours.push(await milliseconds(measured));
    theirs.push(await milliseconds(yardstick));
    await tidyUp?.();
  }
  return { unit: "ms", measured: median(ours), yardstick: median(theirs) } as const;
}

function megabytes(file: string, field: string): number {
  return Number(new RegExp(`^${field}:\\s+(\\d+)`, "m").exec(readFileSync(file, "utf8"))?.[1] ?? 0) / 1024;
}

/** Of several processes together, with shared pages counted once. */
export function memoryInUse(processes: number[]): number {
  return processes.reduce((sum, id) => sum + megabytes(`/proc/${id}/smaps_rollup`, "Pss"), 0);
}

export function peakMemory(process: number | undefined): number {
  return megabytes(`/proc/${process}/status`, "VmHWM");
}
