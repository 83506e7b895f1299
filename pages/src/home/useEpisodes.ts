import { useCallback } from "react";
import { useStore } from "zustand";
import { useShallow } from "zustand/shallow";
import { api } from "../bridge/api";
import { offlineStore } from "../player/offline";
import { queueStore } from "../player/queue";
import { useLatestAnswer } from "../ui/useAnswer";

/** The episodes that still exist, in the order of their ids. Keep the list stable. */
export function useEpisodes(ids: string[]) {
  return useLatestAnswer(
    useCallback(async () => {
      const episodes = await Promise.all(ids.map(api.getEpisode));
      return episodes.filter((episode) => episode !== null);
    }, [ids]),
  );
}

export const useFavoriteIds = (limit?: number) =>
  useStore(
    queueStore,
    useShallow(({ favorites }) => favorites.slice(0, limit).map(({ id }) => id)),
  );

/** The running downloads, then the copies from the newest on. */
export const useDownloadIds = (limit?: number) =>
  useStore(
    offlineStore,
    useShallow(({ active, saved }) => {
      const copies = Object.values(saved)
        .sort((first, second) => second.savedAt - first.savedAt)
        .map(({ episodeId }) => episodeId);
      return [...new Set([...Object.keys(active), ...copies])].slice(0, limit);
    }),
  );
