import { beforeEach, expect, onTestFinished, test } from "vitest";
import { setLanguage } from "../../i18n/language";
import { showTranscript } from "../../subtitles/transcriptStore";
import { installFakeTranscripts } from "../../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../../testing/records";
import { generateGuide, guideOf, loadGuide } from "./guideStore";

const { shell, blobs } = installFakeTranscripts();

let episode = anEpisode();
beforeEach(({ task }) => {
  episode = anEpisode({ id: task.id });
  showTranscript(episode.id, aTranscript(13));
  shell.answer("has_api_key", () => true);
  shell.answer("llm_chat", () => "Mine");
});

test("a guide written in place of a shared one is stored as the user's own, and shared", async () => {
  blobs.set("summary", "Theirs").set("summary-from", "shared");
  await loadGuide(episode.id);
  expect(guideOf(episode.id)).toMatchObject({ summary: "Theirs", shared: true });

  await generateGuide(episode);
  expect(blobs.get("summary")).toBe("Mine");
  expect(guideOf(episode.id)).toMatchObject({ summary: "Mine", shared: false });
  expect(JSON.stringify(shell.callsOf("llm_chat"))).toContain("（本期总长 1:05）");
  expect(shell.callsOf("share_guide")).toEqual([
    { episodeId: episode.id, text: "Mine", model: "DeepSeek · deepseek-flash" },
  ]);
});

test("a shared guide that arrives late does not replace one written meanwhile", async () => {
  shell.answer("shared_guide", () => generateGuide(episode).then(() => "Theirs"));
  await loadGuide(episode.id);
  expect(guideOf(episode.id)).toMatchObject({ summary: "Mine", checking: false });
});

test.each([
  { reply: () => " ", error: "模型没有返回内容，请重试或换一个模型", needsSetup: false },
  { reply: () => Promise.reject("模型没有返回内容"), error: "模型没有返回内容，请重试或换一个模型", needsSetup: false },
  {
    language: "en",
    reply: () => Promise.reject("模型没有返回内容"),
    error: "The model returned nothing. Try again, or choose another model",
    needsSetup: false,
  },
  { reply: () => Promise.reject("API Key 无效"), error: "API Key 无效", needsSetup: true },
])("$error stores nothing", async ({ language = "zh-CN", reply, ...failure }) => {
  await setLanguage(language);
  onTestFinished(() => setLanguage("zh-CN"));
  shell.answer("llm_chat", reply);
  await generateGuide(episode);
  expect(guideOf(episode.id)).toMatchObject({ ...failure, summary: null, streaming: null });
  expect(blobs.size).toBe(0);
});
