// Follows the timers that the page starts on real time, so that a test's can be run out before the next test begins.

type Timer = ReturnType<typeof setTimeout>;
type Callback = (...args: unknown[]) => void;

const real = {
  setTimeout: globalThis.setTimeout,
  clearTimeout: globalThis.clearTimeout,
  setInterval: globalThis.setInterval,
  clearInterval: globalThis.clearInterval,
};

/** A chain of timers that keeps starting the next one this often is taken to run for ever. */
const mostRounds = 100;

const waiting = new Map<Timer, { due: number; run: () => void }>();
const repeating = new Set<Timer>();

export function followTimers() {
  // Node's own type of it also names a promised form, which the page never uses.
  globalThis.setTimeout = ((callback: Callback, delay = 0, ...args: unknown[]) => {
    const timer = real.setTimeout(() => {
      waiting.delete(timer);
      callback(...args);
    }, delay);
    waiting.set(timer, { due: Date.now() + delay, run: () => callback(...args) });
    return timer;
  }) as unknown as typeof setTimeout;
  globalThis.clearTimeout = ((timer?: Timer) => {
    if (timer) waiting.delete(timer);
    real.clearTimeout(timer);
  }) as typeof clearTimeout;
  globalThis.setInterval = ((callback: Callback, delay?: number, ...args: unknown[]) => {
    const timer = real.setInterval(callback, delay, ...args);
    repeating.add(timer);
    return timer;
  }) as typeof setInterval;
  globalThis.clearInterval = ((timer?: Timer) => {
    if (timer) repeating.delete(timer);
    real.clearInterval(timer);
  }) as typeof clearInterval;
}

/**
 * Fires at once, in the order they are due, the timers still waiting and the ones that these start in turn, and lets
 * what they asked the window for arrive. Then stops the repeating ones.
 */
export async function runOutTimers() {
  for (let round = 0; waiting.size > 0; round++) {
    if (round === mostRounds) throw new Error(`A timer kept starting another ${mostRounds} times over`);
    const due = [...waiting].sort(([, first], [, second]) => first.due - second.due);
    for (const [timer, { run }] of due) {
      // One that ran before it may have cleared it.
      if (!waiting.delete(timer)) continue;
      real.clearTimeout(timer);
      run();
    }
    await new Promise((settle) => setImmediate(settle));
  }
  for (const timer of repeating) real.clearInterval(timer);
  repeating.clear();
}
