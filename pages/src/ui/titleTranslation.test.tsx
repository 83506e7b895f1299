import { act } from "react";
import { createRoot } from "react-dom/client";
import { beforeEach, expect, test, vi } from "vitest";
import { setLanguage } from "../i18n/language";
import { installFakeShell } from "../testing/fakeShell";
import { useParagraphTranslations, useShowNames, useTitleTranslation } from "./titleTranslation";

const shell = installFakeShell();
vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);
beforeEach(() => void vi.useFakeTimers());

const answerWith = (translateOne: (text: string) => string) =>
  shell.answer("translate_texts", ({ texts }) => (texts as string[]).map(translateOne));

function Probe({ draw }: { draw(): unknown }) {
  draw();
  return null;
}

const useNotes = (text: string) => useParagraphTranslations(text, true);

/** What the hook gives for each text, once every answer has arrived. */
async function shown<Value>(read: (text: string) => Value, texts: string[]) {
  const values: Value[] = [];
  const root = createRoot(document.createElement("div"));
  await act(async () =>
    root.render(texts.map((text, index) => <Probe key={index} draw={() => values.splice(index, 1, read(text))} />)),
  );
  await act(vi.runAllTimersAsync);
  await act(async () => root.unmount());
  return values;
}

const batchSizes = () => shell.callsOf("translate_texts").map(({ texts }) => (texts as string[]).length);

test("titles are asked for once, in batches, and only in a Chinese interface", async () => {
  answerWith((text) => `译 ${text}`);
  const titles = Array.from({ length: 70 }, (_, index) => `Title ${index}`);
  const values = await shown(useTitleTranslation, [...titles, " Title 0 ", "已经是中文 AI"]);
  expect(values.slice(-3)).toEqual(["译 Title 69", "译 Title 0", undefined]);

  await shown(useTitleTranslation, titles);
  await setLanguage("en");
  expect(await shown(useTitleTranslation, ["Title 0", "New"])).toEqual([undefined, undefined]);
  expect(batchSizes()).toEqual([60, 10]);
});

test.for([
  ["nothing", null],
  ["a text", "译 Title"],
  ["an object", { 0: "译 Title" }],
  ["a list of numbers", [42]],
])("an answer of %s is no translation, and the title is asked for again when next shown", async ([, answer]) => {
  shell.answer("translate_texts", () => answer);
  expect(await shown(useTitleTranslation, ["Title"])).toEqual([undefined]);
  answerWith((text) => `译 ${text}`);
  expect(await shown(useTitleTranslation, ["Title"])).toEqual(["译 Title"]);
});

test("paragraphs show only all together, and a failed one is asked for again the next time", async () => {
  answerWith((text) => (text === "One" ? "一" : ""));
  expect(await shown(useNotes, ["One\n\nTwo"])).toEqual([{ paragraphs: undefined, fetching: false }]);
  answerWith(() => "二");
  expect(await shown(useNotes, ["One\n\nTwo"])).toEqual([{ paragraphs: ["一", "二"], fetching: false }]);
  expect(batchSizes()).toEqual([2, 1]);
});

test("a show's Chinese name is the catalogue's, else the machine's unless that spells out a person", async () => {
  answerWith((text) => (text === "Jane Doe" ? "简·多伊" : "夜空"));
  expect(await shown(useShowNames, ["Hard Fork", "Night Sky: Weekly", "Jane Doe", "晚点聊"])).toEqual([
    { source: "Hard Fork", chinese: "硬分叉" },
    { source: "Night Sky", chinese: "夜空" },
    { source: "Jane Doe" },
    { source: "晚点聊" },
  ]);
});
