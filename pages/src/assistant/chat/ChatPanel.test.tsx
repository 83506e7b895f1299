import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { Episode } from "../../bridge/records";
import { appStore } from "../../state/appStore";
import { showTranscript } from "../../subtitles/transcriptStore";
import { installFakeTranscripts } from "../../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../../testing/records";
import ChatPanel from "./ChatPanel";
import { conversationOf } from "./conversationStore";

vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);
const { shell, blobs } = installFakeTranscripts();

// A video that the listener chose to hear as audio.
let episode: Episode;
let served: Episode;
let place: HTMLDivElement;
let root: Root;

beforeEach(async ({ task }) => {
  episode = anEpisode({ id: task.id, videoId: "abcdefghijk" });
  served = { ...episode, videoId: null };
  showTranscript(episode.id, aTranscript(["Hello"]));
  shell.answer("has_api_key", () => true);
  place = document.createElement("div");
  document.body.append(place);
  root = createRoot(place);
});

afterEach(async () => {
  await act(async () => root.unmount());
  place.remove();
});

const show = () => act(async () => root.render(<ChatPanel episode={episode} served={served} />));
const button = (label: string) => place.querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`);
const item = (text: string) =>
  [...place.querySelectorAll<HTMLElement>('[role="menuitem"]')].find((each) => each.textContent?.includes(text));
const click = (element: HTMLElement | null | undefined) => act(async () => element?.click());

test("a prompt from the composer's menu asks in place of the typed draft, which goes with it", async () => {
  shell.answer("llm_chat", () => "Hi");
  await show();
  const field = place.querySelector("textarea");
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")?.set?.call(field, "half a question");
    field?.dispatchEvent(new Event("input", { bubbles: true }));
  });
  expect(field?.value).toBe("half a question");

  await click(button("快捷提示词"));
  await click(item("嘉宾是谁"));
  await expect.poll(() => conversationOf(episode.id).messages[0]?.content).toMatch(/^嘉宾是谁？/);
  expect(field?.value).toBe("");
});

test("the copy forms of a video heard as audio still link to the video, and its time stamps play the audio", async () => {
  blobs.set(
    "chat",
    JSON.stringify([
      { role: "user", content: "When?" },
      { role: "assistant", content: "At [1:05]." },
    ]),
  );
  await show();
  await expect.poll(() => place.querySelector(".stamp")).not.toBeNull();

  await click(button("更多复制方式"));
  await click(item("复制为 Markdown，时间戳链到 YouTube"));
  expect(await navigator.clipboard.readText()).toContain("[1:05](https://youtu.be/abcdefghijk?t=65)");

  await click(place.querySelector<HTMLElement>(".stamp"));
  expect(appStore.getState().current).toEqual(served);
});
