import { expect, test, vi } from "vitest";
import { appStore } from "../../state/appStore";
import { installFakeShell } from "../../testing/fakeShell";
import { anEpisode } from "../../testing/records";
import { attachEmbeddedEngine, type VideoEpisode } from "./embeddedEngine";
import { type PlayerOptions, PlayerState, type YoutubeApi } from "./youtubeApi";

installFakeShell();

/** A player whose position the test sets, and which counts how often it is read. */
function fakePlayer() {
  const player = { position: 0, reads: 0, events: undefined as PlayerOptions["events"] | undefined };
  const api = {
    Player: class {
      constructor(_replaced: HTMLElement, { events }: PlayerOptions) {
        player.events = events;
      }
      getCurrentTime() {
        player.reads++;
        return player.position;
      }
      getDuration = () => 600;
      playVideo() {}
      pauseVideo() {}
      seekTo() {}
      setPlaybackRate() {}
      setVolume() {}
      mute() {}
      unMute() {}
      destroy() {}
    },
  } as unknown as YoutubeApi;
  return { player, api };
}

test("the embedded player's position is followed while it plays, and not read at all while it is paused", () => {
  vi.useFakeTimers();
  const episode = anEpisode({ videoId: "abcdefghijk" }) as VideoEpisode;
  appStore.setState({ current: episode });
  const { player, api } = fakePlayer();
  const observer = { onState() {}, onError() {}, onNeverReady: vi.fn() };
  const close = attachEmbeddedEngine(api, document.createElement("div"), episode, observer);
  player.events?.onReady();
  const changeTo = (data: number) => player.events?.onStateChange({ data });

  changeTo(PlayerState.playing);
  player.position = 3;
  vi.advanceTimersByTime(1000);
  expect(appStore.getState().time).toBe(3);

  player.position = 3.2;
  changeTo(PlayerState.paused);
  expect(appStore.getState().time).toBe(3.2);
  player.reads = 0;
  vi.advanceTimersByTime(10_000);
  expect(player.reads).toBe(0);

  changeTo(PlayerState.playing);
  player.position = 4;
  vi.advanceTimersByTime(1000);
  expect(appStore.getState().time).toBe(4);
  close();
  expect(observer.onNeverReady).not.toHaveBeenCalled();
});

test("an embedded player whose frame never gets ready is given up, once", () => {
  vi.useFakeTimers();
  const episode = anEpisode({ videoId: "abcdefghijk" }) as VideoEpisode;
  const observer = { onState() {}, onError() {}, onNeverReady: vi.fn() };
  const close = attachEmbeddedEngine(fakePlayer().api, document.createElement("div"), episode, observer);
  vi.advanceTimersByTime(11_000);
  expect(observer.onNeverReady).not.toHaveBeenCalled();
  vi.advanceTimersByTime(60_000);
  expect(observer.onNeverReady).toHaveBeenCalledOnce();
  close();
});
