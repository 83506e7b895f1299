import type { Episode } from "../bridge/records";
import { currentSettings } from "../state/appStore";
import { positionOf, registerPlayer, reportState } from "./playback";
import { knownDuration, reportProgress, resumePosition, saveProgress } from "./progress";
import { playNext } from "./queue";
import { followVolume } from "./volume";

const haveFutureData = 3;

/** Makes an audio or video element the engine of an episode. Answers the function that closes it. */
export function attachMediaEngine(media: HTMLMediaElement, episode: Episode): () => void {
  const closing = new AbortController();
  const on = (event: keyof HTMLMediaElementEventMap, handler: () => void) =>
    media.addEventListener(event, handler, { signal: closing.signal });
  const setLoading = (loading: boolean) => reportState(episode.id, { loadingSince: loading ? Date.now() : undefined });

  // Until a source has been moved to where the user left off, its position of 0 must not be taken for progress.
  let positioned = false;
  let wantedPosition: number | undefined;
  let stalledAt: number | undefined;

  function play() {
    if (media.error) media.load();
    // A source that can't be played says so through the error event; being interrupted is no failure.
    media.play().catch((refusal: DOMException) => {
      if (refusal.name === "NotAllowedError") setLoading(false);
    });
  }

  function seek(seconds: number) {
    if (positioned && !media.error) media.currentTime = seconds;
    else wantedPosition = seconds;
    play();
  }

  function setRate(rate: number) {
    media.defaultPlaybackRate = rate;
    media.playbackRate = rate;
  }

  on("emptied", () => {
    positioned = false;
  });
  on("loadedmetadata", () => {
    const time = wantedPosition ?? resumePosition(positionOf(episode), media.duration);
    wantedPosition = undefined;
    if (time > 0) media.currentTime = time;
    positioned = true;
    setRate(currentSettings().playbackRate);
    reportState(episode.id, { time, length: knownDuration(media.duration) ?? episode.duration ?? 0 });
  });
  on("timeupdate", () => {
    // After a seek WebKit says "waiting" but never "playing": only the moving position shows that it goes on.
    if (stalledAt !== undefined && !media.seeking && Math.abs(media.currentTime - stalledAt) > 0.1) {
      stalledAt = undefined;
      setLoading(false);
    }
    if (positioned) reportProgress(episode, media.currentTime, media.duration);
  });
  on("play", () => {
    reportState(episode.id, { playing: true });
    setLoading(media.readyState < haveFutureData);
  });
  on("waiting", () => {
    stalledAt = media.currentTime;
    setLoading(true);
  });
  on("stalled", () => {
    // After a seek right at the start, WebKit sometimes waits for ever for data that it has. Another seek frees it.
    if (positioned && !media.paused && !media.seeking && media.readyState < haveFutureData) media.currentTime += 0.01;
  });
  on("playing", () => setLoading(false));
  on("pause", () => {
    if (positioned) saveProgress(episode.id, media.currentTime);
    reportState(episode.id, { playing: false, loadingSince: undefined });
  });
  on("ended", () => {
    saveProgress(episode.id, knownDuration(media.duration) ?? media.currentTime);
    playNext();
  });

  const stopFollowingVolume = followVolume((gain) => {
    media.volume = gain;
  });
  const toggle = () => (media.paused || media.error ? play() : media.pause());
  const unregister = registerPlayer({ episodeId: episode.id, play, seek, toggle, setRate });

  return () => {
    closing.abort();
    if (positioned && media.currentTime > 0) saveProgress(episode.id, media.currentTime);
    media.pause();
    stopFollowingVolume();
    unregister();
  };
}

/** Stops an element's download, which would otherwise go on until it is collected as garbage. */
export function releaseSource(media: HTMLMediaElement) {
  media.removeAttribute("src");
  media.load();
}
