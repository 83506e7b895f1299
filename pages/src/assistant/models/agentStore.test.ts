import { expect, test } from "vitest";
import { appStore, currentSettings } from "../../state/appStore";
import { installFakeShell } from "../../testing/fakeShell";
import { agentStore, detectAgents } from "./agentStore";

const shell = installFakeShell();

test.each([
  { when: "there is no key", chosen: "cli-claude" },
  { when: "the first agent is logged out", claude: "needsLogin", chosen: "cli-codex" },
  { when: "a key is stored", key: true, chosen: "deepseek" },
  { when: "a local server was never chosen", settings: { chatProvider: "ollama" }, chosen: "cli-claude" },
  { when: "the user chose a model", settings: { chatProvider: "ollama", modelChosen: true }, chosen: "ollama" },
])("when $when, questions go to $chosen", async ({ claude = "ready", key = false, settings, chosen }) => {
  appStore.setState({ settings: { ...currentSettings(), ...settings } });
  shell.answer("has_api_key", () => key);
  shell.answer("local_agents", () => [
    { kind: "codex", login: "ready" },
    { kind: "claude", login: claude },
  ]);
  await detectAgents();

  const { chatProvider, autoPicked, providers } = currentSettings();
  expect(chatProvider).toBe(chosen);
  expect(autoPicked).toBe(chosen.startsWith("cli-") ? chosen : undefined);
  expect(Object.keys(providers).slice(-2)).toEqual(["cli-claude", "cli-codex"]);
});

test("a failed detection finds nothing, and saves nothing", async () => {
  shell.answer("local_agents", () => Promise.reject("failed"));
  await detectAgents();
  expect(agentStore.getState()).toEqual({ found: [], checking: false });
  expect(shell.callsOf("set_settings")).toEqual([]);
});
