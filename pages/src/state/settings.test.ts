import { beforeEach, describe, expect, test, vi } from "vitest";
import { installFakeShell } from "../testing/fakeShell";
import { currentSettings } from "./appStore";
import { init } from "./init";
import { saveSettings } from "./saveSettings";
import { type AppSettings, defaultSettings, providerFor, restoreSettings } from "./settings";

describe("stored settings", () => {
  const restore = (stored: object) => restoreSettings(stored);

  test("keep the user's choices, local agents among them, and take the catalogues' facts", () => {
    const agent = { id: "cli-codex", protocol: "cli", model: "chosen" };
    const settings = restore({
      providers: {
        deepseek: { name: "Old", needsKey: false, model: "mine" },
        gone: { id: "gone" },
        "cli-codex": agent,
      },
      cloudAsr: { groq: { protocol: "doubao", chunkSecs: 30 } },
      chatModel: "other",
      fromANewerVersion: 1,
    });
    expect(Object.keys(settings.providers)).toEqual([...Object.keys(defaultSettings().providers), "cli-codex"]);
    expect(settings).toMatchObject({
      providers: { deepseek: { name: "DeepSeek", needsKey: true, model: "mine" }, "cli-codex": agent },
      cloudAsr: { groq: { protocol: "openai", chunkSecs: 30 } },
      fromANewerVersion: 1,
    });
    expect([providerFor(settings, "chat")?.model, providerFor(settings, "translate")?.model]).toEqual([
      "other",
      "mine",
    ]);
  });

  test("of earlier versions are migrated", () => {
    const settings = restore({ translateMode: "llm", autoTranslate: false, useShowNotes: false, asrLanguage: "de" });
    expect(settings).toEqual({ ...defaultSettings(), subtitleMode: "original" });
  });
});

describe("saving", () => {
  const shell = installFakeShell();
  const sent = () => shell.callsOf("set_settings").map(({ settings }) => settings as AppSettings);

  beforeEach(async () => {
    vi.useFakeTimers();
    shell.answer("get_settings", () => ({ proxy: "http://good.example" }));
    shell.answer("list_shows", () => []);
    await init();
  });

  test.each([
    ["a pause", () => vi.advanceTimersByTime(400)],
    ["leaving the window", () => shell.emit("window-focus", false)],
    ["closing the window", () => window.dispatchEvent(new Event("beforeunload"))],
  ])("debounced changes are sent once, on %s", (_, happen) => {
    for (const chatPrompt of ["a", "ab", "abc"]) saveSettings({ chatPrompt }, "debounced");
    expect(sent()).toEqual([]);
    happen();
    expect(sent()).toMatchObject([{ chatPrompt: "abc" }]);
    vi.advanceTimersByTime(1000);
    expect(sent()).toHaveLength(1);
  });

  test("a refused proxy gives way to the former one, and takes no other change with it", async () => {
    shell.answer("set_settings", ({ settings }) =>
      (settings as AppSettings).proxy === "bad" ? Promise.reject("代理地址无效：bad") : null,
    );
    saveSettings({ chatPrompt: "typed" }, "debounced");
    await expect(saveSettings({ proxy: "bad" })).rejects.toBe("代理地址无效：bad");
    expect(currentSettings().proxy).toBe("http://good.example");
    expect(sent().at(-1)).toMatchObject({ proxy: "http://good.example", chatPrompt: "typed" });
  });

  test("a new language relabels the native menu", async () => {
    await saveSettings({ uiLang: "ja" });
    const labels = shell.callsOf("set_menu_labels").at(-1)?.labels as string[];
    expect(labels.slice(0, 5)).toEqual(["設定…", "ファイル", "ウィンドウを閉じる", "終了", "編集"]);
    expect(labels.at(-1)).toBe("保存した内容は失われていません。ウィンドウを閉じて、Vorlane を開き直してください。");
  });
});
