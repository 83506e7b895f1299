import { expect, test } from "vitest";
import { appStore } from "../state/appStore";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode } from "../testing/records";
import { audioSource, loadOfflineCopies, offlineStore, startDownload } from "./offline";

const shell = installFakeShell();

test("a download runs once, shows its own progress and becomes the audio's source", async () => {
  const episode = anEpisode();
  shell.answer("list_downloads", () => []);
  shell.answer("download_episode", () => ({ episodeId: episode.id, path: "/copy.mp3", bytes: 1, savedAt: 1 }));
  await loadOfflineCopies();
  const downloads = [startDownload(episode), startDownload(episode)];
  shell.emit("offline", { episodeId: episode.id, progress: 0.5 });
  shell.emit("offline", { episodeId: "another", progress: 0.1 });
  expect(offlineStore.getState().active).toEqual({ [episode.id]: 0.5 });

  await Promise.all(downloads);
  expect(shell.callsOf("download_episode")).toHaveLength(1);
  expect(audioSource(episode)).toBe("file:///copy.mp3");
});

test.each([
  ["已取消", null],
  ["下载不完整", "下载没有完成：下载不完整"],
])("a download that ends with %s shows %j", async (failure, toast) => {
  shell.answer("download_episode", () => Promise.reject(failure));
  await startDownload(anEpisode());
  expect(appStore.getState().toast).toBe(toast);
  expect(offlineStore.getState().active).toEqual({});
});
