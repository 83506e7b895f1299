import type { Episode } from "../bridge/records";
import { type AppState, appStore, currentSettings, type PlayerControl, useApp } from "../state/appStore";
import { openEpisode } from "../state/navigation";

// One episode is current and one engine serves it. A wish to play or seek waits in the store until that engine is ready.

const registered = new Map<string, PlayerControl>();

const notWaiting = { loadingSince: undefined, playWhenReady: undefined, seekWhenReady: undefined };

export const isCurrent = (episodeId: string) => appStore.getState().current?.id === episodeId;

export const useIsCurrent = (episodeId: string) => useApp((state) => state.current?.id === episodeId);

/** The live position of the current episode, the stored one of any other. */
export const positionOf = (episode: Episode) => (isCurrent(episode.id) ? appStore.getState().time : episode.progress);

/** Makes the episode the current one, without starting it. */
export function load(episode: Episode) {
  if (isCurrent(episode.id)) return;
  appStore.setState({
    ...notWaiting,
    current: episode,
    time: episode.progress ?? 0,
    length: episode.duration ?? 0,
    playing: false,
    player: registered.get(episode.id) ?? null,
  });
}

/** Serves the current episode from another source, paused at the same position unless the user was waiting for it. */
export function replaceCurrent(episode: Episode) {
  const { time, loadingSince } = appStore.getState();
  registered.delete(episode.id);
  appStore.setState({ current: { ...episode, progress: time }, player: null, playing: false });
  if (loadingSince !== undefined) requestPlay(episode.id);
}

function requestPlay(episodeId: string) {
  const { player, playing } = appStore.getState();
  if (player?.episodeId !== episodeId) {
    appStore.setState({ loadingSince: Date.now(), playWhenReady: episodeId });
  } else if (!playing) {
    appStore.setState({ loadingSince: Date.now() });
    player.play();
  }
}

export function openAndPlay(episode: Episode) {
  load(episode);
  openEpisode(episode);
  requestPlay(episode.id);
}

/** Plays or pauses the current episode. */
export function togglePlayback() {
  const { current, player, playWhenReady } = appStore.getState();
  if (player) player.toggle();
  else if (playWhenReady) appStore.setState(notWaiting);
  else if (current) requestPlay(current.id);
}

/** Plays or pauses an episode that may not be the current one yet. */
export function toggleEpisode(episode: Episode) {
  if (isCurrent(episode.id)) {
    togglePlayback();
  } else {
    load(episode);
    requestPlay(episode.id);
  }
}

export function seekTo(seconds: number) {
  const { current, player } = appStore.getState();
  if (!current) return;
  appStore.setState({ time: seconds });
  if (player) player.seek(seconds);
  else appStore.setState({ seekWhenReady: { id: current.id, at: seconds } });
}

export const seekBy = (seconds: number) => seekTo(Math.max(0, appStore.getState().time + seconds));

export function seekInEpisode(episode: Episode, seconds: number) {
  load(episode);
  seekTo(seconds);
}

export const skipBackSeconds = (settings = currentSettings()) => settings.skipBack ?? 15;

export const skipForwardSeconds = (settings = currentSettings()) => settings.skipForward ?? 30;

/** Called by an engine once it takes orders; answers the function to call when it closes. */
export function registerPlayer(control: PlayerControl): () => void {
  registered.set(control.episodeId, control);
  if (isCurrent(control.episodeId)) {
    appStore.setState({ player: control });
    setTimeout(handOver);
  }
  return () => {
    if (registered.get(control.episodeId) === control) registered.delete(control.episodeId);
    if (appStore.getState().player === control) appStore.setState({ player: null, playing: false });
  };
}

function handOver() {
  const { player, seekWhenReady, playWhenReady } = appStore.getState();
  if (!player) return;
  appStore.setState({ seekWhenReady: undefined, playWhenReady: undefined });
  if (seekWhenReady?.id === player.episodeId) player.seek(seekWhenReady.at);
  else if (playWhenReady === player.episodeId) player.play();
}

/** What an engine tells the page. That of an episode which is only being looked at tells nothing. */
export function reportState(episodeId: string, state: Partial<AppState>) {
  if (isCurrent(episodeId)) appStore.setState(state);
}

/** Forgets every wish to play, so that the play button starts afresh. */
export const reportFailure = (episodeId: string) => reportState(episodeId, { ...notWaiting, playing: false });

/** Lets the episode's next engine carry on where this one was playing, or about to. */
export function keepPlayingOnNextEngine(episodeId: string) {
  const { playing, loadingSince } = appStore.getState();
  if (playing || loadingSince !== undefined)
    reportState(episodeId, { playWhenReady: episodeId, loadingSince: Date.now() });
}
