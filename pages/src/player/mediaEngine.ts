import type { Episode } from "../bridge/records";
import { currentSettings } from "../state/appStore";
import { positionOf, registerPlayer, reportState } from "./playback";
import { knownDuration, reportProgress, resumePosition, saveProgress } from "./progress";
import { playNext } from "./queue";
import { StillPosition } from "./stillPosition";
import { followVolume } from "./volume";

const haveMetadata = 1;
const haveFutureData = 3;
/** Long enough for a seek on a busy machine, short enough that a seek which never ends costs only a moment. */
export const seekWayOutMs = 4000;

export interface MediaHost {
  /**
   * Whether loading the source again may mend a position that stands still. WebKit never asks again for the rest of
   * a file whose connection was closed short of its length; an offline copy has no connection to lose, and hls.js
   * asks again by itself.
   */
  reloadable(): boolean;
  /** Tells the listener that the source would not play: at an error of the element, or when it stands still for good. */
  failed(): void;
}

/** Makes an audio or video element the engine of an episode. Answers the function that closes it. */
export function attachMediaEngine(media: HTMLMediaElement, episode: Episode, host: MediaHost): () => void {
  const closing = new AbortController();
  const on = (event: keyof HTMLMediaElementEventMap, handler: () => void) =>
    media.addEventListener(event, handler, { signal: closing.signal });
  const setLoading = (loading: boolean) => reportState(episode.id, { loadingSince: loading ? Date.now() : undefined });

  // Until a source has been moved to where the user left off, its position of 0 must not be taken for progress.
  let positioned = false;
  let wantedPosition: number | undefined;
  // WebKit can wait for ever when a seek or a change of speed comes while it starts to play. So an order to play waits
  // until the source has been positioned and any seek has ended, or has had its time.
  let playWanted = false;
  let seekWayOut: ReturnType<typeof setTimeout> | undefined;
  // WebKit never ends a seek made on a paused element that stands at its end, but plays from there when told to.
  let seekNeverEnds = false;
  let stalledAt: number | undefined;
  // Until the next order to play: an end that the element tells of after the engine reached it itself is the same end.
  let ended = false;
  // Set when the source stood still even after loading it again, so that the next order to play loads it once more.
  let broken = false;
  const still = new StillPosition();

  function start() {
    playWanted = false;
    seekNeverEnds = false;
    clearTimeout(seekWayOut);
    // A source that can't be played says so through the error event; being interrupted is no failure.
    media.play().catch((refusal: DOMException) => {
      if (refusal.name === "NotAllowedError") setLoading(false);
    });
  }

  function startOnceSought() {
    if (!(media.paused && media.seeking) || seekNeverEnds) return start();
    clearTimeout(seekWayOut);
    seekWayOut = setTimeout(() => {
      if (playWanted && positioned) start();
    }, seekWayOutMs);
  }

  function dropWish() {
    playWanted = false;
    clearTimeout(seekWayOut);
  }

  /** Goes on from the same place, as a listener would by opening the episode again. */
  function reload() {
    if (positioned) wantedPosition ??= media.currentTime;
    positioned = false;
    broken = false;
    media.load();
  }

  function play() {
    ended = false;
    if (media.error || broken) reload();
    else if (positioned && standsAtEnd()) moveTo(0);
    playWanted = true;
    keepWatching();
    if (positioned) startOnceSought();
    if (playWanted) setLoading(true);
  }

  function end() {
    if (ended) return;
    ended = true;
    saveProgress(episode.id, knownDuration(media.duration) ?? media.currentTime);
    playNext();
  }

  function standsAtEnd() {
    const duration = knownDuration(media.duration);
    return media.ended || (duration !== undefined && media.currentTime >= duration);
  }

  /**
   * Answers false when the position lies at or past the end, which ends the episode as playing to the end would. WebKit
   * holds such a seek at the end, from where the next order to play starts the episode over, and a stream may never
   * say "ended" there.
   */
  function moveTo(seconds: number) {
    const duration = knownDuration(media.duration);
    if (duration === undefined || seconds < duration) {
      seekNeverEnds = media.paused && standsAtEnd();
      media.currentTime = seconds;
      return true;
    }
    dropWish();
    media.currentTime = duration;
    media.pause();
    reportState(episode.id, { time: duration, loadingSince: undefined });
    end();
    return false;
  }

  function seek(seconds: number) {
    if (!positioned || media.error || broken) wantedPosition = seconds;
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
    if (playWanted) startOnceSought();
  }

  function toggle() {
    if (playWanted) {
      dropWish();
      setLoading(false);
    } else if (media.paused || media.error) {
      play();
    } else {
      media.pause();
    }
  }

  function stall() {
    if (stalledAt !== undefined) return;
    stalledAt = media.currentTime;
    setLoading(true);
  }

  // WebKit does not always tell of a stall: a drained buffer may bring no "waiting", and a cut connection no error.
  let watching: ReturnType<typeof setInterval> | undefined;
  function keepWatching() {
    watching ??= setInterval(watch, StillPosition.checkEveryMs);
  }

  function watch() {
    const wanted = playWanted || !(media.paused || media.ended);
    const standing = still.check(wanted ? media.currentTime : undefined, { playing: !media.paused && positioned });
    if (!wanted) {
      // A paused episode wakes nothing up.
      clearInterval(watching);
      watching = undefined;
    }
    if (standing === "long") stall();
    if (standing !== "too long" || !host.reloadable()) return;
    if (still.reload()) {
      reload();
      play();
    } else {
      broken = true;
      fail();
    }
  }

  function fail() {
    // No order to play outlives a failure, or the next press would only take it back.
    dropWish();
    media.pause();
    host.failed();
  }

  on("emptied", () => {
    positioned = false;
  });
  on("loadedmetadata", position);
  on("seeked", () => {
    seekNeverEnds = false;
    if (playWanted && positioned) start();
  });
  on("timeupdate", () => {
    // After a seek WebKit says "waiting" but never "playing": only the moving position shows that it goes on.
    if (stalledAt !== undefined && !media.paused && !media.seeking && Math.abs(media.currentTime - stalledAt) > 0.1) {
      stalledAt = undefined;
      setLoading(false);
    }
    if (positioned) reportProgress(episode, media.currentTime, media.duration);
  });
  on("play", () => {
    keepWatching();
    reportState(episode.id, { playing: true });
    setLoading(media.readyState < haveFutureData);
  });
  on("waiting", () => {
    stalledAt = undefined;
    stall();
  });
  on("playing", () => setLoading(false));
  on("pause", () => {
    if (positioned) saveProgress(episode.id, media.currentTime);
    // Loading a source again pauses it, while the order to play still waits.
    reportState(episode.id, playWanted ? { playing: false } : { playing: false, loadingSince: undefined });
  });
  on("ended", end);
  on("error", fail);
  // A source fed before the engine came may have told its metadata already.
  if (media.readyState >= haveMetadata) position();

  const stopFollowingVolume = followVolume((gain) => {
    media.volume = gain;
  });
  const unregister = registerPlayer({ episodeId: episode.id, play, seek, toggle, setRate });

  return () => {
    closing.abort();
    clearInterval(watching);
    clearTimeout(seekWayOut);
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
