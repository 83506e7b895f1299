import type { Episode } from "../../bridge/records";
import { currentSettings } from "../../state/appStore";
import { positionOf, registerPlayer, reportState } from "../playback";
import { knownDuration, reportProgress, saveProgress } from "../progress";
import { playNext } from "../queue";
import { followVolume } from "../volume";
import { PlayerState, type YoutubeApi } from "./youtubeApi";

export type VideoEpisode = Episode & { videoId: string };

export const isVideo = (episode: Episode): episode is VideoEpisode => Boolean(episode.videoId);

interface Observer {
  onState(state: number): void;
  onError(code: number): void;
  /** The player's frame did not load in time, so it would never take an order. */
  onNeverReady(): void;
}

const progressIntervalMs = 250;
/** A frame that cannot load tells nothing, neither readiness nor an error. */
const readyTimeLimitMs = 12_000;

/** The page draws its own controls and subtitles. */
const bareLook = {
  controls: 0,
  disablekb: 1,
  fs: 0,
  playsinline: 1,
  rel: 0,
  modestbranding: 1,
  cc_load_policy: 0,
  iv_load_policy: 3,
};

/** Makes YouTube's embedded player, inside `host`, the engine of an episode. Answers the function that closes it. */
export function attachEmbeddedEngine(
  api: YoutubeApi,
  host: HTMLElement,
  episode: VideoEpisode,
  observer: Observer,
): () => void {
  const position = positionOf(episode);
  const cleanUps: (() => void)[] = [];
  let state = PlayerState.unstarted;
  // Before it has played, the player reports 0 wherever it is going to start.
  let started = false;

  const readyTimeLimit = setTimeout(observer.onNeverReady, readyTimeLimitMs);
  cleanUps.push(() => clearTimeout(readyTimeLimit));
  const player = new api.Player(host.appendChild(document.createElement("div")), {
    videoId: episode.videoId,
    playerVars: { ...bareLook, start: position > 5 ? Math.floor(position) : 0, origin: location.origin },
    events: { onReady, onStateChange, onError: ({ data }) => observer.onError(data) },
  });

  function hideCaptions() {
    player.unloadModule?.("captions");
    player.unloadModule?.("cc");
  }

  function applyGain(gain: number) {
    player.setVolume(Math.round(gain * 100));
    if (gain === 0) player.mute();
    else player.unMute();
  }

  function onReady() {
    clearTimeout(readyTimeLimit);
    hideCaptions();
    player.setPlaybackRate(currentSettings().playbackRate);
    reportState(episode.id, { length: knownDuration(player.getDuration()) ?? episode.duration ?? 0 });
    const unregister = registerPlayer({
      episodeId: episode.id,
      play: () => player.playVideo(),
      toggle: () =>
        state === PlayerState.playing || state === PlayerState.buffering ? player.pauseVideo() : player.playVideo(),
      seek(seconds) {
        player.seekTo(seconds, true);
        player.playVideo();
      },
      setRate: (rate) => player.setPlaybackRate(rate),
    });
    cleanUps.push(followVolume(applyGain), unregister);
  }

  // The player tells no times, so they are read while they move; a paused player is not woken.
  let ticker: ReturnType<typeof setInterval> | undefined;
  const tick = () => started && reportProgress(episode, player.getCurrentTime(), player.getDuration());
  cleanUps.push(() => clearInterval(ticker));

  function followPosition(moving: boolean) {
    if (moving) ticker ??= setInterval(tick, progressIntervalMs);
    else if (ticker !== undefined) {
      clearInterval(ticker);
      ticker = undefined;
      tick();
    }
  }

  function onStateChange({ data }: { data: number }) {
    state = data;
    observer.onState(state);
    reportState(episode.id, { playing: state === PlayerState.playing });
    followPosition(state === PlayerState.playing || state === PlayerState.buffering);
    if (state === PlayerState.unstarted || state === PlayerState.cued) return;
    reportState(episode.id, { loadingSince: state === PlayerState.buffering ? Date.now() : undefined });
    if (state === PlayerState.playing) {
      started = true;
      hideCaptions();
    } else if (state === PlayerState.paused && started) {
      saveProgress(episode.id, player.getCurrentTime());
    } else if (state === PlayerState.ended) {
      saveProgress(episode.id, knownDuration(player.getDuration()) ?? player.getCurrentTime());
      playNext();
    }
  }

  return () => {
    if (started && player.getCurrentTime() > 0) saveProgress(episode.id, player.getCurrentTime());
    for (const cleanUp of cleanUps) cleanUp();
    player.destroy();
    host.replaceChildren();
  };
}
