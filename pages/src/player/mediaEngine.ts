import type { Episode } from "../bridge/records";
import { currentSettings } from "../state/appStore";
import { positionOf, registerPlayer, reportState } from "./playback";
import { knownDuration, reportProgress, resumePosition, saveProgress } from "./progress";
import { playNext } from "./queue";
import { followVolume } from "./volume";

const haveMetadata = 1;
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
  // WebKit can wait for ever when a seek or a change of speed comes while it starts to play. So an order to play waits
  // until the source has been positioned and any seek has ended.
  let playWanted = false;
  let stalledAt: number | undefined;
  // Until the next order to play: an end that the element tells of after the engine reached it itself is the same end.
  let ended = false;

  function start() {
    playWanted = false;
    // A source that can't be played says so through the error event; being interrupted is no failure.
    media.play().catch((refusal: DOMException) => {
      if (refusal.name === "NotAllowedError") setLoading(false);
    });
  }

  function play() {
    ended = false;
    if (media.error) {
      media.load();
      positioned = false;
    }
    if (positioned && !(media.paused && media.seeking)) {
      start();
    } else {
      playWanted = true;
      setLoading(true);
    }
  }

  function end() {
    if (ended) return;
    ended = true;
    saveProgress(episode.id, knownDuration(media.duration) ?? media.currentTime);
    playNext();
  }

  /**
   * Answers false when the position lies at or past the end, which ends the episode as playing to the end would. WebKit
   * holds such a seek at the end, from where the next order to play starts the episode over, and a stream may never
   * say "ended" there.
   */
  function moveTo(seconds: number) {
    const duration = knownDuration(media.duration);
    if (duration === undefined || seconds < duration) {
      media.currentTime = seconds;
      return true;
    }
    playWanted = false;
    media.currentTime = duration;
    media.pause();
    reportState(episode.id, { time: duration, loadingSince: undefined });
    end();
    return false;
  }

  function seek(seconds: number) {
    if (!positioned || media.error) wantedPosition = seconds;
    else if (!moveTo(seconds)) return;
    play();
  }

  function setRate(rate: number) {
    media.defaultPlaybackRate = rate;
    media.playbackRate = rate;
  }

  function position() {
    // A stream whose data begins a little after 0 starts there. Otherwise hls.js would jump that gap once WebKit had
    // begun to play, and a seek at that moment can stall WebKit for good.
    const dataStart = media.buffered.length > 0 ? media.buffered.start(0) : 0;
    const time = Math.max(wantedPosition ?? resumePosition(positionOf(episode), media.duration), dataStart);
    wantedPosition = undefined;
    setRate(currentSettings().playbackRate);
    positioned = true;
    reportState(episode.id, { time, length: knownDuration(media.duration) ?? episode.duration ?? 0 });
    if (time > 0 && !moveTo(time)) return;
    if (playWanted && !media.seeking) start();
  }

  function toggle() {
    if (playWanted) {
      playWanted = false;
      setLoading(false);
    } else if (media.paused || media.error) {
      play();
    } else {
      media.pause();
    }
  }

  on("emptied", () => {
    positioned = false;
  });
  on("loadedmetadata", position);
  on("seeked", () => {
    if (playWanted && positioned) start();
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
  on("playing", () => setLoading(false));
  on("pause", () => {
    if (positioned) saveProgress(episode.id, media.currentTime);
    reportState(episode.id, { playing: false, loadingSince: undefined });
  });
  on("ended", end);
  // A source fed before the engine came may have told its metadata already.
  if (media.readyState >= haveMetadata) position();

  const stopFollowingVolume = followVolume((gain) => {
    media.volume = gain;
  });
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
