import { errorText } from "../../bridge/errors";
import type { Segment } from "../../bridge/records";
import { inGroupsOf } from "../../state/lists";
import type { TranslatedLines } from "../transcriptStore";
import { type Batch, type Lines, makeBatches, nearestBatch } from "./batches";
import type { Limits } from "./limits";

export interface Job {
  segments: Segment[];
  /** Those that are null get translated. */
  items: TranslatedLines;
  limits: Limits;
  /** Until this resolves, only the very first batch runs. */
  preparation?: Promise<void>;
  /** Stops the job, which also aborts it itself when going on is pointless. */
  controller: AbortController;
  position(): number;
  /** May answer fewer lines than it was asked for. */
  translate(batch: Batch): Promise<Lines>;
  onLines(lines: Lines): void;
}

interface Outcome {
  /** How many segments were given up. */
  failed: number;
  lastError?: string;
}

const rateLimit = /太频繁|429|rate.?limit|overload|繁忙|busy/i;
const hopeless = /API Key|权限|不存在|连不上|网络|余额|insufficient/i;
const rateLimitRetries = 6;
const triesPerLine = 3;
const retriedLinesPerBatch = 6;
const smallestSplitBatch = 4;
const successesPerSpeedUp = 20;

/** Translates outwards from the playing position, as fast as the service allows. */
export const schedule = (job: Job) => new Scheduler(job).run();

class Scheduler {
  private readonly queue: Batch[];
  private readonly signal: AbortSignal;
  private readonly running = new Set<Promise<unknown>>();
  private readonly tries = new Map<number, number>();
  private readonly outcome: Outcome = { failed: 0 };
  private parallel: number;
  private successes = 0;
  private retries = 0;

  constructor(private readonly job: Job) {
    this.queue = makeBatches(job.segments, job.items, job.limits);
    this.signal = job.controller.signal;
    this.parallel = job.limits.parallel.start;
  }

  /** An aborted job ends at once: a request that cannot be taken back is left to finish unheard. */
  async run(): Promise<Outcome> {
    const { signal, queue, running } = this;
    const aborted = new Promise((resolve) => signal.addEventListener("abort", resolve));
    this.startBatches(1);
    if (queue.length > 0 && !signal.aborted) await Promise.race([this.job.preparation, aborted]);
    while (!signal.aborted && queue.length + running.size > 0) {
      this.startBatches(this.parallel);
      await Promise.race([...running, aborted]);
    }
    return this.outcome;
  }

  private startBatches(slots: number) {
    const { job, queue, running, signal } = this;
    while (running.size < slots && queue.length > 0 && !signal.aborted) {
      const nearest = nearestBatch(queue, job.segments, job.position());
      const [batch = []] = queue.splice(nearest, 1);
      const attempt: Promise<unknown> = this.attempt(batch).then(() => running.delete(attempt));
      running.add(attempt);
    }
  }

  private async attempt(batch: Batch) {
    try {
      const lines = await this.job.translate(batch);
      if (!this.signal.aborted) this.succeed(batch, lines);
    } catch (error) {
      if (!this.signal.aborted) await this.fail(batch, errorText(error));
    }
  }

  private succeed(batch: Batch, lines: Lines) {
    this.job.onLines(lines);
    this.retryLines(batch.filter((index) => !lines.has(index)));
    this.retries = 0;
    if (++this.successes % successesPerSpeedUp === 0)
      this.parallel = Math.min(this.parallel + 1, this.job.limits.parallel.maximum);
  }

  private retryLines(missing: number[]) {
    const again: number[] = [];
    for (const index of missing) {
      const tries = (this.tries.get(index) ?? 0) + 1;
      this.tries.set(index, tries);
      if (tries < triesPerLine) again.push(index);
      else this.outcome.failed++;
    }
    this.queue.push(...inGroupsOf(retriedLinesPerBatch, again));
  }

  private async fail(batch: Batch, error: string) {
    this.outcome.lastError = error;
    if (rateLimit.test(error) && this.retries < rateLimitRetries) await this.backOff(batch);
    else if (rateLimit.test(error) || hopeless.test(error)) this.job.controller.abort();
    else if (batch.length >= smallestSplitBatch) this.queue.push(...inGroupsOf(Math.ceil(batch.length / 2), batch));
    else this.outcome.failed += batch.length;
  }

  /** The wait keeps its slot, so that nothing else is sent in its place. */
  private backOff(batch: Batch) {
    this.retries++;
    this.successes = 0;
    this.parallel = Math.max(1, Math.floor(this.parallel / 2));
    this.queue.unshift(batch);
    const waitMs = 1000 * (2 ** this.retries + Math.random());
    return new Promise((resolve) => setTimeout(resolve, waitMs));
  }
}
