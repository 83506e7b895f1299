import { beforeEach, expect, test, vi } from "vitest";
import { aTranscript } from "../../testing/records";
import { type Batch, type Lines, makeBatches } from "./batches";
import { limitsFor } from "./limits";
import { type Job, schedule } from "./scheduler";

beforeEach(() => void vi.useFakeTimers());

const answerAll = (batch: Batch): Lines => new Map(batch.map((index) => [index, "译"]));

const limits = (lines: number, start = 1, maximum = start) => ({ ...limitsFor(), lines, parallel: { start, maximum } });

/** Starts a job in which every request takes 100 ms. */
function start(count: number, job: Partial<Job>, answer = answerAll) {
  const began = Date.now();
  const requests: { batch: Batch; at: number; inFlight: number }[] = [];
  const finished: number[] = [];
  const controller = new AbortController();
  let inFlight = 0;
  const outcome = schedule({
    segments: aTranscript(count).segments,
    items: Array(count).fill(null),
    limits: limitsFor(),
    controller,
    position: () => 0,
    onLines: (lines) => finished.push(...lines.keys()),
    async translate(batch) {
      requests.push({ batch, at: Date.now() - began, inFlight: ++inFlight });
      await new Promise((resolve) => setTimeout(resolve, 100));
      inFlight--;
      return answer(batch);
    },
    ...job,
  });
  const end = () => vi.runAllTimersAsync().then(() => outcome);
  return { requests, finished, controller, outcome, end };
}

test("a batch ends at the line limit, at the character limit and at a translated line", () => {
  const { segments } = aTranscript(["a", "b", "c", "d", "done", "e", "x".repeat(2600), "f"]);
  const items = segments.map(({ text }) => (text === "done" ? "" : null));
  expect(makeBatches(segments, items, limits(3))).toEqual([[0, 1, 2], [3], [5], [6], [7]]);
});

test("batches spread out from the playing position, what lies ahead first, and follow a seek", async () => {
  let position = 225;
  const { requests, end } = start(100, { limits: limits(10), position: () => position });
  await vi.advanceTimersByTimeAsync(350);
  position = 490;
  await end();
  expect(requests.map(({ batch }) => batch[0])).toEqual([40, 50, 30, 60, 90, 80, 70, 20, 10, 0]);
});

test("only the first batch runs before the glossary is ready, and twenty successes add a slot", async () => {
  const preparation = new Promise<void>((ready) => setTimeout(ready, 1000));
  const { requests, end } = start(80, { limits: limits(1, 2, 3), preparation });
  await end();
  expect(requests.slice(0, 4).map(({ at }) => at)).toEqual([0, 1000, 1000, 1100]);
  const busiest = (count: number) => Math.max(...requests.slice(0, count).map(({ inFlight }) => inFlight));
  expect([busiest(20), busiest(80)]).toEqual([2, 3]);
});

test("a rate limit halves the slots and doubles the wait; the seventh in a row ends the run", async () => {
  const { requests, controller, end } = start(2, { limits: limits(1, 2) }, (batch) => {
    if (batch[0] === 0) throw "HTTP 429";
    return answerAll(batch);
  });
  expect(await end()).toEqual({ failed: 0, lastError: "HTTP 429" });
  expect(controller.signal.aborted).toBe(true);
  const times = requests.filter(({ batch }) => batch[0] === 0).map(({ at }) => at);
  const waits = times.slice(1).map((at, index) => Math.floor((at - (times[index] ?? 0) - 100) / 1000));
  // The other batch's success, just after the first refusal, starts the count afresh.
  expect(waits).toEqual([2, 2, 4, 8, 16, 32, 64]);
});

test("a refused key ends the run at once", async () => {
  const { requests, end } = start(30, { limits: limits(5) }, () => {
    throw "API Key 无效";
  });
  expect(await end()).toEqual({ failed: 0, lastError: "API Key 无效" });
  expect(requests).toHaveLength(1);
});

test("a failing batch is halved until only the lines around the bad one are given up", async () => {
  const { finished, end } = start(9, {}, (batch) => {
    if (batch.includes(3)) throw "内容被拒绝";
    return answerAll(batch);
  });
  expect(await end()).toEqual({ failed: 2, lastError: "内容被拒绝" });
  expect(finished.sort()).toEqual([0, 1, 2, 5, 6, 7, 8]);
});

test("lines left out of an answer are asked for three times, in small batches", async () => {
  const { requests, end } = start(10, {}, (batch) => answerAll(batch.filter((index) => index < 2)));
  expect(await end()).toEqual({ failed: 8 });
  expect(requests.map(({ batch }) => batch.length)).toEqual([10, 6, 2, 6, 2]);
});

test("stopping ends the run without waiting for its requests, whose answers are dropped", async () => {
  const { controller, outcome, finished, end } = start(100, {});
  await vi.advanceTimersByTimeAsync(150);
  controller.abort();
  expect(await outcome).toEqual({ failed: 0 });
  await end();
  expect(finished).toHaveLength(48);
});
