import { expect, test } from "vitest";
import type { Translation } from "../transcriptStore";
import { translationStatus } from "./status";

test.each<[Partial<Translation>, string, string[]]>([
  [{ running: true, engine: "llm" }, "DeepSeek翻译 · 正在翻译 1/2", ["stop"]],
  [{ error: "API Key 无效" }, "API Key 无效", ["settings", "retry"]],
  [{ error: "超时" }, "已翻译 1/2 · 超时", ["retry"]],
  [{ failed: 1 }, "已翻译 1/2", ["retry"]],
  [{}, "已翻译 1/2", ["resume"]],
  [{ items: [null, null] }, "shared:whisper", ["start"]],
  [{ items: ["一", ""], engine: "google" }, "", ["retranslate"]],
  [{ items: ["一", ""], engine: "shared" }, "", []],
])("%j reads as %j", (state, text, actions) => {
  const translation = { items: ["一", null], running: false, failed: 0, ...state };
  expect(translationStatus("shared:whisper", translation, true)).toMatchObject({ text, actions });
});
