import { createStore, useStore } from "zustand";
import { api } from "../bridge/api";
import { desktop } from "../bridge/desktop";
import { errorMessage, errorText, isCancellation } from "../bridge/errors";
import { listen } from "../bridge/events";
import type { DownloadInfo, Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { confirmDialog } from "../state/confirmDialog";
import { notify } from "../state/toast";

interface OfflineCopies {
  saved: Record<string, DownloadInfo>;
  /** The running downloads, each with its progress from 0 to 1, or null while that is unknown. */
  active: Record<string, number | null>;
}

export const offlineStore = createStore<OfflineCopies>(() => ({ saved: {}, active: {} }));

export const useOfflineCopy = (episodeId: string) => useStore(offlineStore, ({ saved }) => saved[episodeId]);

/** Undefined unless the episode is being downloaded. */
export const useDownloadProgress = (episodeId: string) => useStore(offlineStore, ({ active }) => active[episodeId]);

export const isSaved = (episodeId: string) => episodeId in offlineStore.getState().saved;

const isDownloading = (episodeId: string) => episodeId in offlineStore.getState().active;

export function audioSource(episode: Episode): string | null {
  const copy = offlineStore.getState().saved[episode.id];
  return copy ? desktop.fileAddress(copy.path) : episode.audioUrl;
}

export async function loadOfflineCopies() {
  const copies = await api.listDownloads().catch(() => []);
  offlineStore.setState({ saved: Object.fromEntries(copies.map((copy) => [copy.episodeId, copy])) });
  listen("offline", ({ episodeId, progress }) => {
    if (isDownloading(episodeId)) setProgress(episodeId, progress);
  });
}

export async function startDownload({ id }: Episode) {
  if (isDownloading(id)) return;
  setProgress(id, 0);
  try {
    const copy = await api.downloadEpisode(id);
    offlineStore.setState(({ saved }) => ({ saved: { ...saved, [id]: copy } }));
    notify(translate("已下载，没有网络也能听"));
  } catch (error) {
    if (!isCancellation(errorText(error))) notify(translate("下载没有完成：{error}", { error: errorMessage(error) }));
  } finally {
    offlineStore.setState(({ active }) => ({ active: without(active, id) }));
  }
}

export const cancelDownload = (episodeId: string) => api.cancelJob(`dl:${episodeId}`);

export async function removeOfflineCopy(episodeId: string) {
  await api.deleteDownload(episodeId);
  offlineStore.setState(({ saved }) => ({ saved: without(saved, episodeId) }));
}

async function clearOfflineCopies() {
  await api.clearDownloads();
  offlineStore.setState({ saved: {} });
}

function setProgress(episodeId: string, progress: number | null) {
  offlineStore.setState(({ active }) => ({ active: { ...active, [episodeId]: progress } }));
}

function without<Value>(record: Record<string, Value>, key: string) {
  const { [key]: _, ...others } = record;
  return others;
}

export async function confirmClearingCopies() {
  const confirmed = await confirmDialog({
    title: translate("删除全部已下载的音频？"),
    message: translate("字幕、精读和收听进度都会保留。"),
    ok: translate("全部删除"),
    danger: true,
  });
  if (confirmed) await clearOfflineCopies();
}
