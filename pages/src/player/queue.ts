import { createStore, useStore } from "zustand";
import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { appStore } from "../state/appStore";
import { isFinished, isPlayable, isSingle } from "../state/episodes";
import { asList, isRecord, readJsonBlob, writeJsonBlob } from "../state/storage";
import { notify, notifyError } from "../state/toast";
import { truncate } from "../ui/text";
import { isCurrent, openAndPlay } from "./playback";

interface Favorite {
  id: string;
  at: number;
}

interface Queue {
  /** The newest first. */
  favorites: Favorite[];
  /** The episodes still to play, in order. */
  queue: Episode[];
}

export const queueStore = createStore<Queue>(() => ({ favorites: [], queue: [] }));

const isFavorite = (value: unknown): value is Favorite => isRecord(value) && typeof value.id === "string";

export async function loadFavorites() {
  const stored = await readJsonBlob("_app", "favorites").catch(ignore);
  queueStore.setState({ favorites: asList(stored).filter(isFavorite) });
}

export const useIsFavorite = (episodeId: string) =>
  useStore(queueStore, ({ favorites }) => favorites.some(({ id }) => id === episodeId));

export function toggleFavorite(episode: Episode) {
  const before = queueStore.getState().favorites;
  const others = before.filter(({ id }) => id !== episode.id);
  const adding = others.length === before.length;
  const favorites = adding ? [{ id: episode.id, at: Date.now() }, ...others] : others;
  queueStore.setState({ favorites });
  notify(translate(adding ? "已收藏，在首页「接下来听」里能找到" : "已取消收藏"));
  writeJsonBlob("_app", "favorites", favorites).catch(notifyError);
}

export function playAll([first, ...queue]: Episode[]) {
  if (!first) return;
  queueStore.setState({ queue });
  openAndPlay(first);
}

export const clearQueue = () => queueStore.setState({ queue: [] });

/** At the end of an episode: goes on with the queue, or with the show when the user wants that. */
export async function playNext() {
  const [queued, ...queue] = queueStore.getState().queue;
  if (queued) queueStore.setState({ queue });
  const next = queued ?? (await nextOfShow());
  if (!next) return;
  notify(translate("接着播放：{title}", { title: truncate(next.title, 40) }));
  openAndPlay(next);
}

async function nextOfShow(): Promise<Episode | undefined> {
  const { current, settings } = appStore.getState();
  if (!settings.autoNext || !current || isSingle(current)) return undefined;
  const episodes = await api.listEpisodes(current.showId).catch(() => []);
  // The user may have chosen something else meanwhile.
  if (!isCurrent(current.id)) return undefined;
  const published = (episode: Episode) => episode.published ?? 0;
  return episodes
    .filter((episode) => published(episode) > published(current) && !isFinished(episode) && isPlayable(episode))
    .sort((first, second) => published(first) - published(second))[0];
}
