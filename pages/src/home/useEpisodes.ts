import { useCallback } from "react";
import { useStore } from "zustand";
import { useShallow } from "zustand/shallow";
import { api } from "../bridge/api";
import type { DownloadInfo } from "../bridge/records";
import { offlineStore } from "../player/offline";
import { queueStore } from "../player/queue";
import { useLoad } from "../ui/useAnswer";

/** The episodes that still exist, in the order of their ids. Keep the list stable. */
export function useEpisodes(ids: string[]) {
  return useLoad(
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

const newestFirst = (saved: Record<string, DownloadInfo>) =>
  Object.values(saved)
    .sort((first, second) => second.savedAt - first.savedAt)
    .map(({ episodeId }) => episodeId);

/** The saved copies, from the newest on. */
export const useCopyIds = (limit: number) =>
  useStore(
    offlineStore,
    useShallow(({ saved }) => newestFirst(saved).slice(0, limit)),
  );

/** The running downloads, then the copies from the newest on. */
export const useDownloadIds = () =>
  useStore(
    offlineStore,
    useShallow(({ active, saved }) => [...new Set([...Object.keys(active), ...newestFirst(saved)])]),
  );
