import { expect, test } from "vitest";
import { initialsOf } from "../../assistant/models/names";
import { appStore, currentSettings } from "../../state/appStore";
import { builtInProviders } from "../../state/providers";
import { flushSettings } from "../../state/saveSettings";
import { defaultSettings } from "../../state/settings";
import { installFakeShell } from "../../testing/fakeShell";
import { isSplit, leadingProviders, makeDefault, saveProvider } from "./choices";

installFakeShell();

test.each([
  ["deepseek", {}, ["deepseek", "siliconflow", "openrouter"]],
  ["deepseek", { groq: true, custom: true }, ["deepseek", "groq", "siliconflow"]],
  ["ollama", { groq: true }, ["deepseek", "ollama", "groq"]],
])("with questions going to %s and the keys %j, the list starts with %j", (chatProvider, keys, leading) => {
  expect(leadingProviders({ ...defaultSettings(), chatProvider }, keys).map(({ id }) => id)).toEqual(leading);
});

test("making a provider the default ends a split", () => {
  appStore.setState({ settings: { ...defaultSettings(), translateMode: "google" } });
  expect(isSplit(currentSettings())).toBe(true);
  makeDefault("groq");
  expect(isSplit(currentSettings())).toBe(false);
});

test("only a new model for the chat provider replaces the one picked for questions", () => {
  appStore.setState({ settings: { ...defaultSettings(), chatModel: "picked" } });
  const picksAfter = (change: object) =>
    builtInProviders
      .slice(0, 2)
      .toReversed()
      .map((entry) => {
        saveProvider({ ...entry, ...change });
        flushSettings();
        return currentSettings().chatModel;
      });
  expect(picksAfter({ baseUrl: "https://other.example" })).toEqual(["picked", "picked"]);
  expect(picksAfter({ model: "other" })).toEqual(["picked", ""]);
});

test("a provider without a brand image goes by its initials", () => {
  expect(["其他（OpenAI 兼容）", "token dance club"].map(initialsOf)).toEqual(["其", "TD"]);
});
