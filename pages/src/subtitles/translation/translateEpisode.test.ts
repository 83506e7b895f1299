import { beforeEach, expect, test, vi } from "vitest";
import type { ChatRequest, Transcript } from "../../bridge/records";
import { saveSettings } from "../../state/saveSettings";
import { deferred } from "../../testing/deferred";
import { installFakeTranscripts } from "../../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../../testing/records";
import { startTranscription } from "../transcription/transcription";
import { entryOf, showTranscript } from "../transcriptStore";
import { saveUserTerms } from "./glossary";
import { polishingInstruction, preparationInstruction } from "./instructions";
import { retranslateWithModel, startAutoTranslation, translateEpisode, useCaptionTrack } from "./translateEpisode";

const { shell, blobs } = installFakeTranscripts();
const episode = anEpisode({ notes: "<p>With Ada</p> https://example.com/x" });
const state = () => entryOf("translations", episode.id);
const stored = (kind: string) => JSON.parse(String(blobs.get(kind)));

function show(transcript: Transcript, items?: unknown[], engine?: string) {
  if (items) blobs.set("zh", JSON.stringify(items)).set("zh-engine", engine);
  showTranscript(episode.id, transcript);
  return transcript;
}

beforeEach(() => shell.answer("translate_texts", ({ texts }) => (texts as string[]).map((text) => `web ${text}`)));

interface Asked {
  system: string;
  lines: { id: number }[];
}

const entries = (ids: number[], text: string) => JSON.stringify({ t: ids.map((id) => ({ id, text })) });

/** Sets up a model, and answers the list of the translation and polishing requests that it gets. */
function connectModel(answer = (ids: number[], _system: string) => entries(ids, "模型"), glossary: object = {}) {
  const asked: Asked[] = [];
  shell.answer("has_api_key", () => true);
  shell.answer("llm_chat", (request) => {
    const { system, messages } = request as unknown as ChatRequest;
    const material = JSON.parse(messages[0]?.content ?? "");
    if (system === preparationInstruction) return JSON.stringify(glossary);
    asked.push({ system, ...material });
    return answer(
      (material as Asked).lines.map(({ id }) => id),
      system,
    );
  });
  return asked;
}

test.each([
  ["resumes its own engine's", "google", ["旧", "web line 1"], "google", 1],
  ["replaces another engine's", "llm", ["web line 0", "web line 1"], "google", 1],
  ["completes, but does not share, a shared", "shared", ["旧", "web line 1"], "shared", 0],
])("a run %s translation", async (_, engine, items, after, shares) => {
  show(aTranscript(2), ["旧"], engine);
  await startAutoTranslation(episode);
  expect(state()).toEqual({ items, engine: after, running: false, failed: 0 });
  expect([stored("zh"), blobs.get("zh-engine")]).toEqual([items, after]);
  expect(shell.callsOf("share_translation")).toHaveLength(shares);
});

test("a run that failed keeps its lines, shares nothing and waits for the user", async () => {
  const transcript = show(aTranscript(3), ["旧"], "google");
  shell.answer("translate_texts", () => Promise.reject("请检查网络"));
  await startAutoTranslation(episode);
  await startAutoTranslation(episode);
  expect(shell.callsOf("translate_texts")).toHaveLength(1);
  expect(state()).toMatchObject({ items: ["旧", null, null], error: "请检查网络" });
  expect(shell.callsOf("share_translation")).toEqual([]);

  shell.answer("translate_texts", () => ["新"]);
  await translateEpisode(episode, transcript);
  expect(state()).toMatchObject({ items: ["旧", "新", ""], error: undefined });
});

test.each([
  ["use_youtube_track", () => useCaptionTrack(episode, "zh", false)],
  ["transcribe", () => startTranscription(episode, "base", "auto")],
])("nothing of a run is stored beside the transcript that %s brings", async (command, replace) => {
  const old = show(aTranscript(48));
  const late = deferred<string[]>();
  const answers = [Array(24).fill("旧"), late.promise];
  shell.answer("translate_texts", () => answers.shift());
  const run = translateEpisode(episode, old);
  await vi.waitFor(() => expect(state()?.items[0]).toBe("旧"));

  shell.answer(command, async () => {
    blobs.clear();
    // The program has the new transcript, and the page does not know yet.
    late.resolve(Array(24).fill("迟"));
    await Promise.all([run, translateEpisode(episode, old)]);
    return aTranscript(["你好"], { language: "zh" });
  });
  await replace();
  await translateEpisode(episode, old);
  expect([...blobs]).toEqual([]);
  expect(state()).toBeUndefined();
});

test("a partial answer is followed up, and its lines outlive a failure of that", async () => {
  const answers = [entries([0, 1, 3, 9], "先"), null, entries([2], "后")];
  const asked = connectModel(() => {
    const answer = answers.shift();
    if (!answer) throw "服务出错";
    return answer;
  });
  await translateEpisode(episode, show(aTranscript(["A.", "b", "c", "d"])));
  expect(asked.map(({ lines }) => lines.map(({ id }) => id))).toEqual([[0, 1, 2, 3], [2], [2]]);
  expect(asked[2]).toMatchObject({ contextBefore: "A. b", contextAfter: "d" });
  expect(stored("zh")).toEqual(["先。", "先", "后", "先"]);
  expect(shell.callsOf("share_translation")).toMatchObject([
    { engine: "llm", model: expect.stringContaining("deepseek") },
  ]);
});

test.each([
  [entries([0], "润色"), ["润色", "初稿"]],
  [entries([0, 1], ""), ["初稿", "初稿"]],
  [null, ["初稿", "初稿"]],
])("polishing answered with %s leaves %s", async (polished, items) => {
  await saveSettings({ translateQuality: "best" });
  connectModel((ids, system) => {
    if (!system.startsWith(polishingInstruction)) return entries(ids, "初稿");
    if (!polished) throw "余额不足";
    return polished;
  });
  await translateEpisode(episode, show(aTranscript(2)));
  expect(state()?.items).toEqual(items);
});

test("the user's terms outrank prepared ones, and translating again uses them from the first batch", async () => {
  await saveUserTerms(episode.id, [
    { src: " ada ", zh: "埃达" },
    { src: "half", zh: " " },
  ]);
  const asked = connectModel(undefined, {
    summary: "访谈",
    speakers: [{ name: "Ada", zh: "艾达", role: "嘉宾" }, { role: "无名" }],
    terms: [
      { src: "Ada", zh: "艾达" },
      { src: "GPU", zh: "显卡", user: true },
    ],
  });
  const transcript = show(aTranscript(31));
  await translateEpisode(episode, transcript);
  expect(stored("ctx").terms).toEqual([
    { src: "ada", zh: "埃达", user: true },
    { src: "GPU", zh: "显卡" },
  ]);
  expect(asked[1]?.system.split("\n\n")[1]).toBe(
    "EPISODE: A show — An episode\nSUMMARY: 访谈\nSPEAKERS: Ada → 艾达 (嘉宾)\nGLOSSARY:\nada → 埃达\nGPU → 显卡",
  );

  await saveUserTerms(episode.id, [{ src: "GPU", zh: "图形处理器" }]);
  await retranslateWithModel(episode, transcript);
  expect(asked.slice(2).map(({ system }) => system.split("\n").at(-1))).toEqual([
    "GPU → 图形处理器",
    "GPU → 图形处理器",
  ]);
  const preparations = shell.callsOf("llm_chat").filter(({ system }) => system === preparationInstruction);
  expect(preparations).toMatchObject([{ messages: [{ content: expect.stringContaining('"notes":"With Ada"') }] }]);
});
