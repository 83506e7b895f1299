import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";
import { isSaved } from "../player/offline";
import { load, replaceCurrent } from "../player/playback";
import { appStore } from "../state/appStore";

export async function fetchEpisode(id: string): Promise<Episode | null> {
  const episode = await api.getEpisode(id);
  if (episode?.transcriptType !== "brenik" || episode.audioUrl) return episode;
  // A deep-read episode's audio address is only on its web page; reading that stores it.
  await api.brenikDetail(id).catch(ignore);
  return api.getEpisode(id);
}

export type Medium = "video" | "audio";

/** The episode as the player gets it: without its video id, a video is served by the audio engine. */
export const servedAs = (episode: Episode, medium: Medium): Episode =>
  medium === "audio" ? { ...episode, videoId: null } : episode;

export function initialMedium(episode: Episode): Medium {
  const { current } = appStore.getState();
  const playsAsAudio = current?.id === episode.id && !current.videoId;
  const onlyCopyReachable = !navigator.onLine && isSaved(episode.id);
  return !episode.videoId || playsAsAudio || onlyCopyReachable ? "audio" : "video";
}

/** Lets the player follow the page, but never interrupts another episode. */
export function offerToPlayer(episode: Episode) {
  const { current, playing } = appStore.getState();
  if (!current) return;
  if (current.id !== episode.id) {
    if (!playing) load(episode);
  } else if (current.videoId !== episode.videoId || (!current.videoId && !current.audioUrl && episode.audioUrl)) {
    replaceCurrent(episode);
  }
}
