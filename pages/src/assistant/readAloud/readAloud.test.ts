import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { appStore } from "../../state/appStore";
import { installFakeShell } from "../../testing/fakeShell";
import { speechChunks } from "./chunks";
import { speakText, stopSpeaking } from "./speaker";

const shell = installFakeShell();

let played: HTMLMediaElement[] = [];
beforeEach(() => {
  played = [];
  vi.spyOn(HTMLMediaElement.prototype, "play").mockImplementation(async function (this: HTMLMediaElement) {
    played.push(this);
  });
});
afterEach(() => vi.restoreAllMocks());

const sentence = `${"字".repeat(399)}。`;

test.each([
  ["sentences", sentence.repeat(3), [800, 400]],
  ["a text without any mark", "字".repeat(2000), [900, 900, 200]],
  ["an English paragraph", "One two three four. ".repeat(100), [899, 899, 199]],
  ["characters of two units", `字${"😀".repeat(500)}`, [899, 102]],
  ["blank lines", " \n\n", []],
])("chunks of %s lose nothing", (_, text, lengths) => {
  const chunks = speechChunks(text);
  expect(chunks.map(({ length }) => length)).toEqual(lengths);
  expect(chunks.join("").replace(/\s/g, "")).toBe(text.replace(/\s/g, ""));
});

test("one chunk is synthesised ahead, and its failure waits until the one before has been heard", async () => {
  shell.answer("tts_speak", () => (shell.callsOf("tts_speak").length === 1 ? "AAAA" : Promise.reject("连不上")));
  const reading = speakText(sentence.repeat(6));
  await expect.poll(() => played.length).toBe(1);
  expect(shell.callsOf("tts_speak")).toHaveLength(2);
  expect(appStore.getState().speaking).toBe(true);

  played[0]?.dispatchEvent(new Event("ended"));
  await expect(reading).rejects.toBe("连不上");
  expect(appStore.getState().speaking).toBe(false);
});

test("a reading that is replaced or stopped ends quietly", async () => {
  shell.answer("tts_speak", ({ text }) => text);
  const first = speakText("first");
  const second = speakText("second");
  await first;
  await expect.poll(() => played.map(({ src }) => src)).toEqual(["data:audio/wav;base64,second"]);
  expect(appStore.getState().speaking).toBe(true);

  stopSpeaking();
  await second;
  expect(appStore.getState().speaking).toBe(false);
});
