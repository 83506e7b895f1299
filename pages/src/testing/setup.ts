import { afterEach, vi } from "vitest";
import type { StateCreator } from "zustand";
import { followTimers, runOutTimers } from "./timers";

// Each page test starts where the first one did: what one test started ends with it, in its own world, and every
// store is made again from its first state.

const { stores } = vi.hoisted(() => ({ stores: new Set<() => void>() }));

vi.mock("zustand", async (importOriginal) => {
  const zustand = await importOriginal<typeof import("zustand")>();
  const createStore = (<State>(creator: StateCreator<State>) => {
    const store = zustand.createStore(creator);
    stores.add(() => store.setState(creator(store.setState, store.getState, store), true));
    return store;
  }) as typeof zustand.createStore;
  return { ...zustand, createStore };
});

followTimers();

afterEach(async () => {
  // A test on fake time decides itself how far its clock goes.
  if (vi.isFakeTimers()) {
    vi.clearAllTimers();
    vi.useRealTimers();
  }
  await runOutTimers();
  // A test of plain logic runs without a page.
  if ("localStorage" in globalThis) localStorage.clear();
  for (const reset of stores) reset();
});
