import { createStore, useStore } from "zustand";
import { api } from "../bridge/api";
import type { Episode } from "../bridge/records";

const mostIdsInOneCall = 100;

/** The episodes for which another listener has shared a transcript. */
const sharedMarks = createStore<ReadonlySet<string>>(() => new Set());
const asked = new Set<string>();

export const useSharedMarks = () => useStore(sharedMarks);

/** Whether subtitles can be had without transcribing. */
export const hasSubtitles = (episode: Episode, shared = sharedMarks.getState()) =>
  Boolean(episode.hasTranscript || episode.transcriptUrl || episode.deep || episode.videoId || shared.has(episode.id));

export const useHasSubtitles = (episode: Episode) => useStore(sharedMarks, (shared) => hasSubtitles(episode, shared));

/** Asks the sharing service about each episode at most once. */
export async function checkSharedTranscripts(episodes: Episode[]) {
  const ids = episodes
    .filter((episode) => !hasSubtitles(episode) && !asked.has(episode.id))
    .slice(0, mostIdsInOneCall)
    .map(({ id }) => id);
  if (ids.length === 0) return;
  for (const id of ids) asked.add(id);
  const found = await api.sharedExists(ids).catch(() => []);
  if (found.length > 0) sharedMarks.setState((shared) => new Set([...shared, ...found]), true);
}
