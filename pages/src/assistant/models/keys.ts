import { useEffect } from "react";
import { createStore, useStore } from "zustand";
import { api } from "../../bridge/api";

/** Which entries of the credential store hold a key. The keys themselves never come back to the page. */
export type KeyPresence = Record<string, boolean | undefined>;

const presenceStore = createStore<KeyPresence>(() => ({}));

export const hasKey = (entry: string) => api.hasApiKey(entry).catch(() => false);

/** An empty key deletes the entry. */
export async function saveKey(entry: string, key: string) {
  await api.setApiKey(entry, key);
  presenceStore.setState({ [entry]: key.trim() !== "" });
}

/** Reads the entries when they are first shown, all at once. Until then an entry is undefined, or as last seen. */
export function useKeyPresence(entries: string[]): KeyPresence {
  const names = entries.join(" ");
  useEffect(() => {
    const reads = names
      .split(" ")
      .filter(Boolean)
      .map(async (entry) => [entry, await hasKey(entry)]);
    Promise.all(reads).then((found) => presenceStore.setState(Object.fromEntries(found)));
  }, [names]);
  return useStore(presenceStore);
}
