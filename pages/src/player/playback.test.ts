import { beforeAll, beforeEach, describe, expect, onTestFinished, test, vi } from "vitest";
import type { Episode } from "../bridge/records";
import { appStore } from "../state/appStore";
import { saveSettings } from "../state/saveSettings";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode } from "../testing/records";
import { attachMediaEngine, seekWayOutMs } from "./mediaEngine";
import { load, openAndPlay, seekBy, seekInEpisode, seekTo, togglePlayback } from "./playback";
import { watchPlayback } from "./progress";
import { playAll, playNext } from "./queue";
import { StillPosition } from "./stillPosition";
import { setVolume, toggleMute } from "./volume";

const shell = installFakeShell();
const savedPositions = () => shell.callsOf("set_progress").map(({ seconds }) => seconds);
const notedPositions = () => shell.callsOf("note_progress").map(({ seconds }) => seconds);
const loggedSeconds = () => shell.callsOf("log_listen").map(({ seconds }) => seconds);

beforeAll(watchPlayback);
beforeEach(() => void vi.useFakeTimers());

/** The engine of an episode, on an element whose events the test sends. */
function openEngine(episode: Episode, duration = 3600, reloadable = true) {
  const media = document.createElement("audio");
  Object.defineProperty(media, "duration", { value: duration });
  const host = { reloadable: () => reloadable, failed: vi.fn() };
  onTestFinished(attachMediaEngine(media, episode, host));
  vi.advanceTimersByTime(0);
  const send = (event: string) => media.dispatchEvent(new Event(event));
  function playFor(seconds: number, gapMs = 1000) {
    for (let second = 0; second < seconds; second++) {
      vi.advanceTimersByTime(gapMs);
      media.currentTime += 1;
      send("timeupdate");
    }
  }
  return { media, send, playFor, host };
}

function startPlaying(episode: Episode, duration?: number, reloadable?: boolean) {
  openAndPlay(episode);
  const engine = openEngine(episode, duration, reloadable);
  engine.send("loadedmetadata");
  engine.send("timeupdate");
  return engine;
}

describe("the position", () => {
  test.each([
    [4, 0],
    [30, 30],
    [3595, 0],
  ])("stored as %d resumes at %d", (progress, expected) => {
    const { media } = startPlaying(anEpisode({ progress }));
    expect(media).toMatchObject({ currentTime: expected, paused: false });
  });

  test("of a stream whose data begins after 0 is where its data begins", () => {
    const episode = anEpisode({ progress: 0 });
    openAndPlay(episode);
    const { media, send } = openEngine(episode);
    Object.defineProperty(media, "buffered", { value: { length: 1, start: () => 0.12, end: () => 4 } });
    send("loadedmetadata");
    expect(media.currentTime).toBe(0.12);
  });

  test("sought before the engine exists is kept exactly", () => {
    const episode = anEpisode({ progress: 900 });
    seekInEpisode(episode, 3);
    const { media, send } = openEngine(episode);
    send("loadedmetadata");
    expect(media).toMatchObject({ currentTime: 3, paused: false });
  });

  test("is saved every ten seconds, on pause and when the window closes, and noted every second in between", () => {
    const { media, playFor } = startPlaying(anEpisode({ progress: 100 }));
    playFor(13);
    media.pause();
    media.play();
    playFor(2);
    window.dispatchEvent(new Event("beforeunload"));
    expect(savedPositions()).toEqual([100, 111, 113, 115]);
    expect(notedPositions()).toEqual([101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 115]);
    expect(loggedSeconds()).toEqual([13, 1]);
  });

  test("survives a change of source", () => {
    const { media, send } = startPlaying(anEpisode({ progress: 500 }));
    send("emptied");
    media.currentTime = 0;
    send("timeupdate");
    send("loadedmetadata");
    expect(media.currentTime).toBe(500);
    expect(savedPositions()).not.toContain(0);
  });
});

describe("a seek to the end or past it", () => {
  const first = anEpisode({ id: "first" });
  const others = ["second", "third"].map((id) => anEpisode({ id }));
  const progressOf = (id: string) => shell.callsOf("set_progress").filter((call) => call.id === id);

  test.each([
    { by: "a skip while playing", seek: () => seekBy(30), paused: false, early: false },
    { by: "a time stamp at the very end while paused", seek: () => seekTo(3600), paused: true, early: false },
    { by: "a time stamp before the source is ready", seek: () => seekTo(5000), paused: false, early: true },
  ])("ends the episode as playing to its end would: $by", ({ seek, paused, early }) => {
    playAll([first, ...others]);
    const { media, send } = openEngine(first);
    if (early) seek();
    send("loadedmetadata");
    if (!early) {
      media.currentTime = 3590;
      send("timeupdate");
      if (paused) media.pause();
      seek();
    }
    // The element may tell of the end too, which is no second end.
    send("ended");
    expect(media).toMatchObject({ currentTime: 3600, paused: true });
    expect(progressOf("first").at(-1)?.seconds).toBe(3600);
    expect(appStore.getState().current?.id).toBe("second");
  });

  test("of a stream without a known end, and one before the start, only moves it", () => {
    const { media } = startPlaying(anEpisode(), Number.POSITIVE_INFINITY);
    seekTo(5000);
    expect(media).toMatchObject({ currentTime: 5000, paused: false });
    seekBy(-6000);
    expect(media).toMatchObject({ currentTime: 0, paused: false });
    expect(savedPositions()).not.toContain(5000);
  });
});

test("an order to play waits until the source has been moved to where the user left off, and can be taken back", () => {
  const episode = anEpisode({ progress: 30 });
  openAndPlay(episode);
  const { media, send } = openEngine(episode);
  let seeking = true;
  Object.defineProperty(media, "seeking", { get: () => seeking });
  send("loadedmetadata");
  expect(media).toMatchObject({ currentTime: 30, paused: true });
  seeking = false;
  send("seeked");
  expect(media.paused).toBe(false);

  media.pause();
  seeking = true;
  seekTo(60);
  expect(media.paused).toBe(true);
  expect(appStore.getState().loadingSince).toBeDefined();
  togglePlayback();
  expect(appStore.getState().loadingSince).toBeUndefined();
  seeking = false;
  send("seeked");
  expect(media).toMatchObject({ currentTime: 60, paused: true });
});

describe("an order to play never waits for good", () => {
  /** Makes the element say what the test wants about one of its states. */
  const pretend = (media: HTMLMediaElement, state: "seeking" | "ended" | "error", value: () => unknown) =>
    Object.defineProperty(media, state, { get: value });
  const loading = () => appStore.getState().loadingSince !== undefined;

  test("after the end, a seek back plays from there at once, as WebKit never ends that seek", () => {
    const { media, send } = startPlaying(anEpisode({ progress: 3000 }));
    media.currentTime = 3600;
    send("timeupdate");
    media.pause();
    pretend(media, "ended", () => media.currentTime === 3600);
    pretend(media, "seeking", () => true);
    send("ended");
    seekBy(-15);
    expect(media).toMatchObject({ currentTime: 3585, paused: false });
  });

  test("play on an ended episode starts it over", () => {
    const { media } = startPlaying(anEpisode());
    seekTo(3600);
    togglePlayback();
    expect(media).toMatchObject({ currentTime: 0, paused: false });
  });

  test("a seek that never ends holds it back only for a moment", () => {
    const { media } = startPlaying(anEpisode());
    media.pause();
    pretend(media, "seeking", () => true);
    seekTo(60);
    vi.advanceTimersByTime(seekWayOutMs - 1);
    expect(media.paused).toBe(true);
    vi.advanceTimersByTime(1);
    expect(media).toMatchObject({ currentTime: 60, paused: false });
  });

  test("after a failure every press tries again, and none starts playback later by itself", () => {
    const episode = anEpisode();
    openAndPlay(episode);
    const { media, send, host } = openEngine(episode);
    let failed = true;
    pretend(media, "error", () => (failed ? { code: 2 } : null));
    const reloads = vi.spyOn(media, "load");
    for (const press of [1, 2, 3]) {
      send("error");
      expect(host.failed).toHaveBeenCalledTimes(press);
      togglePlayback();
      expect(reloads).toHaveBeenCalledTimes(press);
      expect(loading()).toBe(true);
    }
    send("error");
    failed = false;
    send("loadedmetadata");
    expect(media.paused).toBe(true);
  });
});

describe("a position that stands still while the listener wants to play", () => {
  const standStill = (ms: number) => vi.advanceTimersByTime(ms);
  const loading = () => appStore.getState().loadingSince !== undefined;

  test("shows the loading sign, has the source loaded again at the same place, and at last is given up", () => {
    const { media, send, host, playFor } = startPlaying(anEpisode({ progress: 500 }));
    const reloads = vi.spyOn(media, "load");
    playFor(2);
    standStill(StillPosition.longMs + StillPosition.checkEveryMs);
    expect(loading()).toBe(true);
    standStill(StillPosition.tooLongMs);
    expect(reloads).toHaveBeenCalledTimes(1);
    send("loadedmetadata");
    expect(media).toMatchObject({ currentTime: 502, paused: false });

    standStill(StillPosition.tooLongMs + StillPosition.checkEveryMs);
    expect(host.failed).toHaveBeenCalledTimes(1);
    expect(reloads).toHaveBeenCalledTimes(1);
    togglePlayback();
    expect(reloads).toHaveBeenCalledTimes(2);
    send("loadedmetadata");
    expect(media).toMatchObject({ currentTime: 502, paused: false });
  });

  test("is left alone when paused, and only shown for a source that loading again would not mend", () => {
    const paused = startPlaying(anEpisode({ id: "paused" }));
    paused.media.pause();
    const reloads = vi.spyOn(paused.media, "load");
    standStill(2 * StillPosition.tooLongMs);
    expect(reloads).not.toHaveBeenCalled();
    expect(loading()).toBe(false);

    const copy = startPlaying(anEpisode({ id: "copy" }), 3600, false);
    const copyReloads = vi.spyOn(copy.media, "load");
    standStill(2 * StillPosition.tooLongMs);
    expect(loading()).toBe(true);
    expect(copyReloads).not.toHaveBeenCalled();
    expect(copy.host.failed).not.toHaveBeenCalled();
  });
});

test("listening is logged every twenty seconds and at a pause, without the time that the computer slept", () => {
  // From a source that is never loaded again, as the fake clock runs the engine's checks through the hour of sleep.
  const { media, playFor } = startPlaying(anEpisode({ id: "listened" }), 3600, false);
  playFor(25);
  playFor(1, 3_600_000);
  media.pause();
  expect(loggedSeconds()).toEqual([20, 7]);
});

test("a stall is over once the position moves, even without a word from the element", () => {
  const { send, playFor } = startPlaying(anEpisode());
  send("waiting");
  send("timeupdate");
  expect(appStore.getState().loadingSince).toBeDefined();
  playFor(1);
  expect(appStore.getState().loadingSince).toBeUndefined();
});

test("the engine follows the volume, and unmuting at zero is audible", () => {
  const { media } = startPlaying(anEpisode());
  setVolume(0);
  expect(toggleMute()).toBe(false);
  expect(media.volume).toBe(0.125);
  expect(toggleMute()).toBe(true);
  expect(media.volume).toBe(0);
});

describe("at an episode's end", () => {
  const episodes = [
    anEpisode({ id: "latest", published: 5 }),
    anEpisode({ id: "next", published: 4 }),
    anEpisode({ id: "finished", published: 3, progress: 3550 }),
    anEpisode({ id: "silent", published: 2, audioUrl: null }),
    anEpisode({ id: "older", published: 0 }),
  ];
  const currentId = () => appStore.getState().current?.id;
  beforeEach(() => shell.answer("list_episodes", () => episodes));

  test("the queue is played through, then playback stops", async () => {
    playAll([anEpisode({ id: "first" }), anEpisode({ id: "second", published: 1 })]);
    await playNext();
    await playNext();
    expect(currentId()).toBe("second");
  });

  test("the show goes on with its next unheard episode when the user wants that", async () => {
    await saveSettings({ autoNext: true });
    load(anEpisode({ published: 1 }));
    await playNext();
    expect(appStore.getState()).toMatchObject({ view: { id: "next" }, playWhenReady: "next" });
  });
});
