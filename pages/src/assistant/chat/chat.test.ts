import { beforeEach, describe, expect, test } from "vitest";
import { appStore, currentSettings } from "../../state/appStore";
import type { AppSettings } from "../../state/settings";
import { showTranscript } from "../../subtitles/transcriptStore";
import { deferred } from "../../testing/deferred";
import { installFakeTranscripts } from "../../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../../testing/records";
import { transcriptContext } from "../episodeRequest";
import { newAgentProvider } from "../models/agents";
import { answerAgain, ask, stopAnswer } from "./asking";
import {
  type ChatMessage,
  conversationOf,
  deleteExchange,
  loadConversation,
  setMessages,
  switchConversation,
} from "./conversationStore";
import { conversationAsMarkdown, markdownForm } from "./copying";
import { currentChoice, modelChoices, searchChoices } from "./modelChoices";
import { countUse, mostUsedFirst } from "./quickPrompts";

const { shell, blobs } = installFakeTranscripts();

// Conversations last as long as the page, so every test has an episode of its own.
let episode = anEpisode();
beforeEach(({ task }) => {
  episode = anEpisode({ id: task.id });
  showTranscript(episode.id, aTranscript(["Hello"]));
  shell.answer("has_api_key", () => true);
});

const configure = (patch: Partial<AppSettings>) => appStore.setState({ settings: { ...currentSettings(), ...patch } });
const contents = () => conversationOf(episode.id).messages.map(({ content }) => content);
const answered = () => expect.poll(() => conversationOf(episode.id).streaming).toBeNull();
const question = (content: string): ChatMessage => ({ role: "user", content });
const answer = (content: string): ChatMessage => ({ role: "assistant", content });

test("a transcript that is too long loses its translation before its end", () => {
  const lines = (length: number) => [0, 3600].map((start) => ({ start, end: start, text: "a".repeat(length) }));
  expect(transcriptContext(lines(1), ["甲", null])).toBe("[0:00] a ｜ 甲\n[1:00:00] a");
  expect(transcriptContext(lines(1), ["甲".repeat(400_000)])).toBe("[0:00] a\n[1:00:00] a");
  expect(transcriptContext(lines(300_000))).toHaveLength(400_000);
});

describe("asking", () => {
  beforeEach(() => loadConversation(episode.id));

  test("sends the transcript, the history and the standing instruction while that is on", async () => {
    shell.answer("llm_chat", () => "Hi");
    configure({ chatPrompt: " Be brief ", chatModel: "vendor/big" });
    expect(await Promise.all([ask(episode, "One"), ask(episode, "Too soon")])).toEqual([true, false]);
    await answered();
    configure({ chatPromptOn: false });
    await ask(episode, "Two");
    await answered();
    await answerAgain(episode);
    await answered();

    const [first, second, third] = shell.callsOf("llm_chat");
    expect(first?.system).toContain("<transcript>\n[0:00] Hello\n</transcript>");
    expect(first?.system).toMatch(/<user_preferences>\nBe brief\n<\/user_preferences>$/);
    expect(second?.system).not.toContain("user_preferences");
    expect(second?.messages).toEqual([question("One"), answer("Hi"), question("Two")]);
    expect(third?.messages).toEqual(second?.messages);
    expect(JSON.parse(String(blobs.get("chat"))).at(3)).toEqual({ ...answer("Hi"), model: "DeepSeek · big" });
  });

  test("a missing key leaves the conversation as it was, and a running answer is not told of it", async () => {
    shell.answer("has_api_key", () => false);
    setMessages(episode.id, [question("Q"), answer("A")]);
    await expect(answerAgain(episode)).rejects.toThrow("「DeepSeek」的 API Key");
    expect(contents()).toEqual(["Q", "A"]);

    const reply = deferred<string>();
    shell.answer("has_api_key", () => true);
    shell.answer("llm_chat", () => reply.promise);
    await ask(episode, "Q2");
    shell.answer("has_api_key", () => false);
    await expect(ask(episode, "Q3")).resolves.toBe(false);
    reply.resolve("A2");
    await answered();
    expect(contents()).toEqual(["Q", "A", "Q2", "A2"]);
  });

  test.each([
    { streamed: "abc", stopped: true, outcome: () => Promise.reject("已停止"), kept: "abc\n\n（已停止）" },
    { streamed: "", outcome: () => Promise.reject("连接中断"), kept: "出错了：连接中断" },
    { streamed: "abc", outcome: () => " ", kept: "abc" },
    { streamed: " ", outcome: () => " ", kept: "出错了：模型没有返回内容，请重试或换一个模型" },
    {
      streamed: " ",
      outcome: () => Promise.reject("模型没有返回内容"),
      kept: "出错了：模型没有返回内容，请重试或换一个模型",
    },
  ])("an answer that goes wrong leaves $kept", async ({ streamed, stopped, outcome, kept }) => {
    shell.answer("llm_chat", ({ requestId }) => {
      shell.emit("llm", { requestId, delta: streamed });
      if (stopped) stopAnswer(episode.id);
      return outcome();
    });
    await ask(episode, "Q");
    await answered();
    expect(contents()).toEqual(["Q", kept]);
  });
});

test("deleting takes a question and its answer together", () => {
  setMessages(episode.id, [question("1"), answer("one"), question("2"), question("3"), answer("three")]);
  deleteExchange(episode.id, 2);
  expect(contents()).toEqual(["1", "one", "3", "three"]);
  deleteExchange(episode.id, 1);
  expect(contents()).toEqual(["3", "three"]);
});

test("the archive keeps the newest thirty, and restoring one swaps it with the current", async () => {
  blobs.set("chat", JSON.stringify([question("now"), { role: "user" }, null]));
  blobs.set(
    "chat-archive",
    JSON.stringify(Array.from({ length: 30 }, (_, at) => ({ id: `${at}`, at, messages: [question(`old ${at}`)] }))),
  );
  await loadConversation(episode.id);
  const archived = () =>
    conversationOf(episode.id).archive.map(({ messages }) => messages.map(({ content }) => content).join());

  switchConversation(episode.id, conversationOf(episode.id).archive[1]);
  expect([contents(), archived().slice(0, 3)]).toEqual([["old 1"], ["now", "old 0", "old 2"]]);
  switchConversation(episode.id);
  expect([contents(), archived()[0], archived().at(-1)]).toEqual([[], "old 1", "old 28"]);
  expect(JSON.parse(String(blobs.get("chat-archive")))).toHaveLength(30);
});

test("the Markdown forms name their source, and link a video's stamps", () => {
  expect(markdownForm("See [1:05]\n", anEpisode({ videoId: "abc" }))).toBe(
    "See [1:05](https://youtu.be/abc?t=65)\n\n来源：A show · An episode\nhttps://youtu.be/abc",
  );
  expect(
    conversationAsMarkdown(
      [question("Why?"), answer("See [1:05]")],
      anEpisode({ showId: "single", link: "https://a.example" }),
    ),
  ).toBe("# An episode\n\n**问：**Why?\n\nSee [1:05]\n\n来源：An episode\nhttps://a.example");
});

test("the picker offers the models that would answer, the chat provider's first, and an agent's own always", () => {
  const { providers } = currentSettings();
  configure({
    providers: {
      ...providers,
      "cli-codex": newAgentProvider("codex"),
      "cli-claude": { ...newAgentProvider("claude"), model: "opus" },
      "cli-qwen": newAgentProvider("qwen"),
    },
    chatProvider: "cli-codex",
    chatModel: "mini",
  });
  const found = (["codex", "claude", "qwen"] as const).map((kind) => ({
    kind,
    login: kind === "qwen" ? ("needsLogin" as const) : ("unknown" as const),
    path: "",
    version: "",
  }));
  const choices = modelChoices(currentSettings(), found, { xai: true, groq: true });
  const names = (list: typeof choices) => list.map(({ provider, model }) => `${provider.id}/${model}`);
  expect(names(choices)).toEqual([
    "cli-codex/",
    "cli-codex/mini",
    "xai/grok-4.5",
    "xai/grok-4.3",
    "cli-claude/",
    "cli-claude/sonnet",
    "cli-claude/opus",
    "cli-claude/haiku",
  ]);
  expect(names(searchChoices(choices, "XAI  4.3"))).toEqual(["xai/grok-4.3"]);

  const current = (chatModel: string) =>
    currentChoice(choices, { ...currentSettings(), chatProvider: "cli-claude", chatModel })?.model;
  expect([current(""), current("sonnet")]).toEqual(["", "sonnet"]);
});

test("the start list puts the prompts used most first, and ties keep their order", () => {
  const prompts = ["a", "b", "c", "d"].map((id) => ({ id, title: id, body: id, enabled: true }));
  localStorage.setItem("vorlane-prompt-use", JSON.stringify({ c: 2, b: "many" }));
  for (const used of [prompts[1], prompts[3], prompts[3]]) if (used) countUse(used);
  expect(mostUsedFirst(prompts).map(({ id }) => id)).toEqual(["c", "d", "b", "a"]);
  expect(JSON.parse(localStorage.getItem("vorlane-prompt-use") ?? "")).toEqual({ b: 1, c: 2, d: 2 });
});
