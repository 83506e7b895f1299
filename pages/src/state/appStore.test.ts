import { beforeEach, expect, test, vi } from "vitest";
import { installFakeShell } from "../testing/fakeShell";
import { aShow } from "../testing/records";
import { appStore } from "./appStore";
import { confirmDialog, confirmStore } from "./confirmDialog";
import { init } from "./init";
import { back, go } from "./navigation";
import { notify } from "./toast";

const shell = installFakeShell();
const minutes = 60_000;

beforeEach(() => {
  vi.useFakeTimers();
  return () => vi.clearAllTimers();
});

test("shows are refreshed at start, every half hour, and on focus after ten minutes", async () => {
  shell.answer("get_settings", () => ({ uiLang: "zh-CN" }));
  shell.answer("list_shows", () => [aShow()]);
  shell.answer("refresh_all", () => ({ shows: 1, newEpisodes: 2, skipped: false }));
  await init();
  const { shows } = appStore.getState();
  await vi.advanceTimersByTimeAsync(0);
  expect(appStore.getState().toast).toBe("订阅有 2 期新节目");
  expect(appStore.getState().shows).toBe(shows);

  const refreshes = [];
  for (const wait of [9, 2, 19]) {
    await vi.advanceTimersByTimeAsync(wait * minutes);
    shell.emit("window-focus", true);
    refreshes.push(shell.callsOf("refresh_all").length);
  }
  expect(refreshes).toEqual([1, 2, 3]);
});

test("without a subscription nothing is refreshed", async () => {
  shell.answer("list_shows", () => [aShow({ kind: "single" })]);
  await init();
  expect(shell.callsOf("refresh_all")).toEqual([]);
});

test("settings that the program could not read are told of, in the default language, with the file that keeps them", async () => {
  const file = "/home/me/.local/share/ai.brenik.vorlane/unreadable-settings-20261230-072745.txt";
  shell.answer("list_shows", () => []);
  shell.answer("unreadable_settings", () => file);
  await init();
  await vi.advanceTimersByTimeAsync(0);
  expect(appStore.getState().toast).toBe(
    `Your settings couldn't be read, so the defaults are in use. Your settings are kept as they were in ${file}`,
  );
});

test("a notice stays until it can be read, the longer for a longer text", () => {
  notify("已取消");
  vi.advanceTimersByTime(4199);
  expect(appStore.getState().toast).toBe("已取消");
  vi.advanceTimersByTime(1);
  expect(appStore.getState().toast).toBeNull();

  const long = "x".repeat(150);
  notify(long);
  vi.advanceTimersByTime(8999);
  expect(appStore.getState().toast).toBe(long);
  vi.advanceTimersByTime(1);
  expect(appStore.getState().toast).toBeNull();
});

test("the history is bounded, and ends at home", () => {
  for (let id = 0; id < 40; id++) go({ kind: "show", id: String(id) });
  for (let step = 0; step < 31; step++) back();
  expect(appStore.getState()).toMatchObject({ view: { id: "8" }, history: [] });
  back();
  expect(appStore.getState().view).toEqual({ kind: "latest" });
});

test("a second toast gets its full time", () => {
  notify("first");
  vi.advanceTimersByTime(3000);
  notify("second");
  vi.advanceTimersByTime(4199);
  expect(appStore.getState().toast).toBe("second");
  vi.advanceTimersByTime(1);
  expect(appStore.getState().toast).toBeNull();
});

test("a second question declines the first", async () => {
  const answers = [confirmDialog({ title: "first", ok: "" }), confirmDialog({ title: "second", ok: "" })];
  confirmStore.getState().open?.answer(true);
  expect(await Promise.all(answers)).toEqual([false, true]);
});
