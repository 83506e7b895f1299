import { expect, test, vi } from "vitest";
import { appStore } from "../../state/appStore";
import { installFakeShell } from "../../testing/fakeShell";
import { anEpisode } from "../../testing/records";
import { openAndPlay } from "../playback";
import { VideoSource } from "./videoSource";

const shell = installFakeShell();
const episode = { ...anEpisode(), videoId: "video" };

function openVideo() {
  const source = new VideoSource(episode);
  source.open();
  return source;
}

test.each([
  ["hls", ["proxy-hls", "fresh proxy-hls", "fresh mp4"]],
  ["mp4", ["proxy-hls", "fresh mp4"]],
])("an %s stream that keeps failing is resolved as %j, then given up", async (kind, expected) => {
  shell.answer("youtube_stream", ({ mode }) => ({ url: "", kind: mode === "mp4" ? "mp4" : kind }));
  openAndPlay(episode);
  const source = openVideo();
  await source.switchToDirect("");
  for (let failure = 0; failure < expected.length; failure++) {
    // The same failure can be reported twice, and play can be pressed while the stream is being resolved.
    const attempts = [source.streamFailed(), source.streamFailed()];
    if (source.phase.getState().kind === "resolving") attempts.push(source.switchToDirect());
    await Promise.all(attempts);
  }

  expect(shell.callsOf("youtube_stream").map(({ mode, fresh }) => (fresh ? `fresh ${mode}` : mode))).toEqual(expected);
  expect(source.phase.getState()).toEqual({ kind: "failed", message: "视频地址失效，请稍后再试" });
  expect(appStore.getState()).toMatchObject({ loadingSince: undefined, playWhenReady: undefined });
});

test.each([
  [150, "resolving", "resolving"],
  [100, "resolving", "embedded"],
  [5, "failed", "embedded"],
])("the embedded player's error %d leads to %s, and the next opening to %s", (code, now, nextTime) => {
  const source = openVideo();
  source.embeddedPlayerFailed(code);
  expect([source.phase.getState().kind, openVideo().phase.getState().kind]).toEqual([now, nextTime]);
});

test("only a failure that the user can't mend falls back to the audio", async () => {
  const source = openVideo();
  source.onUnplayable = vi.fn();
  shell.answer("youtube_stream", () => Promise.reject("YouTube 要求验证「不是机器人」。选一个已登录 YouTube 的浏览器"));
  await source.switchToDirect("");
  expect(source.phase.getState().kind).toBe("bot-check");
  expect(source.onUnplayable).not.toHaveBeenCalled();

  shell.answer("youtube_stream", () => Promise.reject("获取视频地址超时"));
  await source.switchToDirect();
  expect(source.onUnplayable).toHaveBeenCalledOnce();
});
