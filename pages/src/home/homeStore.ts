import { createStore } from "zustand";
import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";

const latestCount = 200;

/** The lists outlive the home view, and are first asked for before it exists: it is drawn once, complete. */
export const homeStore = createStore<{ latest?: Episode[]; recent?: Episode[] }>(() => ({}));

let lastLoad = 0;

export async function loadHomeLists() {
  const load = ++lastLoad;
  const [latest, recent] = await Promise.all([
    api.listEpisodes(undefined, latestCount).catch(ignore),
    api.recentEpisodes().catch(ignore),
  ]);
  // Answers can overtake one another.
  if (load === lastLoad) homeStore.setState({ latest, recent });
}
