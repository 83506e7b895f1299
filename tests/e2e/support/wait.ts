import { setTimeout as sleep } from "node:timers/promises";

type Falsy = false | 0 | "" | null | undefined;

/** The probe's first truthy answer. A probe that throws is tried again. */
export async function waitFor<Value>(
  what: string,
  probe: () => Value | Falsy | Promise<Value | Falsy>,
  { timeout = 30_000, interval = 25 } = {},
): Promise<Value> {
  let cause: unknown;
  for (const deadline = Date.now() + timeout; Date.now() < deadline; await sleep(interval)) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (failure) {
      cause = failure;
    }
  }
  throw new Error(`Timed out waiting for ${what}`, { cause });
}
