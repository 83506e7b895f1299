import { expect, test, vi } from "vitest";
import { appStore, currentSettings } from "../../state/appStore";
import { updateStore } from "../../state/updateStore";
import { installFakeShell } from "../../testing/fakeShell";
import { checkForUpdates, dismissUpdate, installAndRestart, scheduleUpdateChecks, showsCard } from "./updates";

const shell = installFakeShell();

const release = (version: string) => () => ({ id: 1, version, notes: "" });
const nothing = (): null => null;
const failure = (): Promise<null> => Promise.reject("offline");
const outcome = () => [updateStore.getState().phase, showsCard(updateStore.getState())];

test.each([
  { occasion: "manual", check: nothing, phase: "latest", card: false },
  { occasion: "automatic", check: nothing, phase: "idle", card: false },
  { occasion: "manual", check: failure, phase: "error", card: false },
  { occasion: "automatic", check: failure, phase: "idle", card: false },
  { occasion: "automatic", check: release("1.0"), phase: "ready", card: true },
  { occasion: "automatic", check: release("1.0"), download: failure, phase: "available", card: true },
  { occasion: "manual", check: release("1.0"), download: failure, phase: "error", card: true },
] as const)("a check that is $occasion can end as $phase", async (row) => {
  shell.answer("plugin:updater|check", row.check);
  if (row.download) shell.answer("plugin:updater|download", row.download);
  await checkForUpdates(row.occasion);
  expect(outcome()).toEqual([row.phase, row.card]);
});

test("with automatic updates off nothing is fetched until the user agrees, and a version that was put off stays hidden", async () => {
  appStore.setState({ settings: { ...currentSettings(), autoUpdate: false } });
  const counts = (...commands: string[]) => commands.map((command) => shell.callsOf(command).length);
  shell.answer("plugin:updater|check", release("1.0"));
  await checkForUpdates("automatic");
  expect(counts("refresh_config", "ui_check", "plugin:updater|download")).toEqual([1, 0, 0]);

  dismissUpdate();
  await checkForUpdates("automatic");
  expect(outcome()).toEqual(["available", false]);
  shell.answer("plugin:updater|check", release("1.1"));
  await checkForUpdates("automatic");
  expect(outcome()).toEqual(["available", true]);

  shell.answer("plugin:updater|download", failure);
  await installAndRestart();
  expect(counts("plugin:updater|install", "plugin:process|restart")).toEqual([0, 0]);
  shell.answer("plugin:updater|download", () => null);
  await installAndRestart();
  expect(counts("plugin:updater|install", "plugin:process|restart")).toEqual([1, 1]);
});

test("a build without the maker's services never checks by itself", async () => {
  vi.useFakeTimers();
  appStore.setState({ makerServices: false });
  scheduleUpdateChecks();
  await vi.advanceTimersByTimeAsync(7 * 3_600_000);
  expect(shell.callsOf("plugin:updater|check")).toEqual([]);
  expect(shell.callsOf("refresh_config")).toEqual([]);
});
