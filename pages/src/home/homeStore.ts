import { createStore } from "zustand";
import { api } from "../bridge/api";
import { errorMessage, ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";

const latestCount = 200;

/** The lists outlive the home view, and are first asked for before it exists: it is drawn once, complete. */
export const homeStore = createStore<{
  latest?: Episode[];
  recent?: Episode[];
  /** Why there are no latest episodes. */
  failure?: string;
}>(() => ({}));

let lastLoad = 0;
let askedAtStart = false;

/** Asked for before the shows are known, so that they arrive together with them. */
export function loadHomeListsAtStart() {
  askedAtStart = true;
  void loadHomeLists();
}

/**
 * For the home view as it opens and whenever the subscriptions change. Its first opening takes the lists asked for at
 * start: asking again would throw away an answer on its way and draw the view a round trip later.
 */
export function reloadHomeLists() {
  if (askedAtStart) askedAtStart = false;
  else void loadHomeLists();
}

export async function loadHomeLists() {
  const load = ++lastLoad;
  const [latest, recent] = await Promise.all([
    api.listEpisodes(undefined, latestCount).then(
      (episodes) => ({ episodes, failure: undefined }),
      (error) => ({ episodes: undefined, failure: errorMessage(error) }),
    ),
    api.recentEpisodes().catch(ignore),
  ]);
  // Answers can overtake one another.
  if (load === lastLoad) homeStore.setState({ latest: latest.episodes, failure: latest.failure, recent });
}
