import { afterEach, beforeEach, expect, test } from "vitest";
import { setLanguage } from "../i18n/language";
import { appStore } from "../state/appStore";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode } from "../testing/records";
import { preparePoster } from "./posterData";

const shell = installFakeShell();

afterEach(() => setLanguage("zh-CN"));

beforeEach(() => {
  const published = new Date(2024, 2, 9).getTime();
  appStore.setState({ current: anEpisode({ videoId: "video", published }) });
  shell.answer("translate_texts", ({ texts }) => [`译（${texts}）`]);
});

test.each([
  [
    "12:05 第一句。\nFirst one.\n\n1:02:03\n第二句。I am the second.",
    "第一句。第二句。",
    "First one. I am the second.",
  ],
  ["只有中文，和 GPU。", "只有中文，和 GPU。", ""],
  ["Only\nEnglish.", "译（Only English.）", "Only English."],
  ["它叫 learning rate 吧", "译（它叫 learning rate 吧）", "它叫 learning rate 吧"],
  ["我们都在用 Python 写程序。\nWe all use Python.", "我们都在用 Python 写程序。", "We all use Python."],
])("sorts %j into its languages", async (text, zh, en) => {
  expect(await preparePoster({ text })).toMatchObject({ zh, en });
});

test("a video's poster leads to the quoted moment, and does without the translation service", async () => {
  shell.answer("translate_texts", () => Promise.reject("超时"));
  expect(await preparePoster({ text: "Hello there", clock: "1:02:03" })).toEqual({
    zh: "",
    en: "Hello there",
    title: "An episode",
    show: "A show",
    meta: "2024年3月9日 · 第 1:02:03",
    url: "https://www.youtube.com/watch?v=video&t=3723s",
    ts: "1:02:03",
  });
});

test.each([
  ["en", "March 9, 2024 · at 0:42"],
  ["ja", "2024年3月9日 · 0:42 から"],
  ["zh-TW", "2024年3月9日 · 第 0:42"],
])("in %s the date and the moment read %j, while the quote stays Chinese", async (language, meta) => {
  await setLanguage(language);
  expect(await preparePoster({ text: "第一句。", clock: "0:42" })).toMatchObject({ zh: "第一句。", meta });
});
