import { expect, test, vi } from "vitest";
import { appStore } from "../../state/appStore";
import { deferred } from "../../testing/deferred";
import { installFakeTranscripts } from "../../testing/fakeTranscripts";
import { anEpisode } from "../../testing/records";
import { entryOf } from "../transcriptStore";
import { modelDownload, modelStore } from "./modelDownload";
import { cancelTranscription, followTranscriptions, startTranscription } from "./transcription";

const { shell } = installFakeTranscripts();
const state = () => entryOf("asr", "episode");

function startJob() {
  const job = deferred();
  shell.answer("transcribe", () => job.promise);
  followTranscriptions();
  return { ...job, ended: startTranscription(anEpisode(), "base", "auto") };
}

const report = (payload: object) => shell.emit("asr", { episodeId: "episode", progress: 0, ...payload });

test("a failed transcription keeps what it had recognised", async () => {
  const job = startJob();
  const segment = { start: 0, end: 2, text: "Hello." };
  report({ stage: "transcribe", progress: 0.4 });
  report({ stage: "segment", segment });
  job.reject("识别失败");
  await job.ended;
  expect(state()).toEqual({ stage: "error", progress: 0.4, live: [segment], message: "识别失败" });
});

test("a cancelled run that does not end is cleared after eight seconds, and its late end shows no failure", async () => {
  vi.useFakeTimers();
  const job = startJob();
  cancelTranscription("episode");
  await vi.advanceTimersByTimeAsync(7900);
  expect(state()).toBeDefined();
  await vi.advanceTimersByTimeAsync(100);
  expect(state()).toBeUndefined();
  report({ stage: "error", message: "已取消" });
  job.reject("已取消");
  await job.ended;
  expect(state()).toBeUndefined();
});

test.each([
  { failures: ["连不上"], mirrors: [true, false], arrives: true, toast: null },
  { failures: ["连不上", "超时"], mirrors: [true, false], arrives: false, toast: "模型下载失败：超时" },
  { failures: ["已取消"], mirrors: [true], arrives: false, toast: null },
])("a model download that meets $failures", async ({ failures, mirrors, arrives, toast }) => {
  shell.answer("download_model", () => failures[0] && Promise.reject(failures.shift()));
  expect(await modelDownload.start("base")).toBe(arrives);
  expect(shell.callsOf("download_model").map(({ mirrorFirst }) => mirrorFirst)).toEqual(mirrors);
  expect(appStore.getState().toast).toBe(toast);
  expect(modelStore.getState().downloading).toBeNull();
});
