import { expect, test } from "vitest";
import { load } from "../player/playback";
import { appStore } from "../state/appStore";
import { showTranscript } from "../subtitles/transcriptStore";
import { installFakeTranscripts } from "../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../testing/records";
import { actionFor, bind, conflictOf, isCustomised, unbind } from "./bindings";
import { combinationOf, displayCombination } from "./combinations";
import { dispatchShortcut } from "./dispatch";

installFakeTranscripts();

/** Answers whether a shortcut took the key. */
function press(key: KeyboardEventInit, tag = "div") {
  const target = document.createElement(tag);
  target.addEventListener("keydown", dispatchShortcut);
  return !target.dispatchEvent(new KeyboardEvent("keydown", { cancelable: true, ...key }));
}

test.each([
  [{ key: " ", code: "Space" }, "Space", "Space"],
  [{ key: ">", code: "Period", shiftKey: true }, "Shift+.", "Shift+."],
  [{ key: "л", code: "KeyK" }, "K", "K"],
  [
    { key: "!", code: "Digit1", shiftKey: true, altKey: true, metaKey: true, ctrlKey: true },
    "Mod+Meta+Alt+Shift+1",
    "Ctrl+Meta+Alt+Shift+1",
  ],
  [{ key: "ArrowUp", ctrlKey: true }, "Mod+ArrowUp", "Ctrl+↑"],
  [{ key: "+", code: "NumpadAdd", ctrlKey: true }, "Mod++", "Ctrl++"],
])("%j is %s, shown as %s", (key, combination, shown) => {
  expect(combinationOf(new KeyboardEvent("keydown", key))).toBe(combination);
  expect(displayCombination(combination)).toBe(shown);
});

test.each([
  [{ key: "k" }, "div", true],
  [{ key: "k" }, "textarea", false],
  [{ key: "k", isComposing: true }, "div", false],
  [{ key: "b", ctrlKey: true }, "textarea", true],
  [{ key: "ArrowUp", ctrlKey: true }, "input", false],
  [{ key: "Shift", shiftKey: true }, "div", false],
  // These have no video, no transcript and no search field to act on.
  [{ key: "f" }, "div", false],
  [{ key: "ArrowDown" }, "div", false],
  [{ key: "l", ctrlKey: true }, "div", false],
])("%j in a %s is taken: %s", (key, tag, taken) => {
  expect(press(key, tag)).toBe(taken);
});

test.each([
  [21.5, "ArrowUp", 10],
  [23, "ArrowUp", 20],
  [23, "ArrowDown", 30],
  [35, "ArrowDown", 30],
  [0, "ArrowUp", 10],
  [23, "ArrowLeft", 8],
  [3, "j", 0],
  [3, "l", 33],
])("at %d seconds %s goes to %d", (progress, key, time) => {
  const episode = anEpisode({ progress });
  const segments = [10, 20, 30].map((start) => ({ start, end: start + 10, text: "" }));
  showTranscript(episode.id, aTranscript(0, { segments }));
  load(episode);
  press({ key });
  expect(appStore.getState().time).toBe(time);
});

test("a key that is reserved or held is a conflict, and a held one can be taken over", () => {
  expect(["Mod+F", "Enter", "K", "M", "X"].map((key) => conflictOf(key, "mute", {}))).toEqual([
    "reserved",
    "reserved",
    "playPause",
    undefined,
    undefined,
  ]);

  const taken = bind(unbind({}, "playPause", "K"), "mute", "K");
  expect(taken).toEqual({ playPause: ["Space"], mute: ["M", "K"] });
  expect(actionFor("K", taken)).toBe("mute");
  expect(actionFor("Space", unbind(taken, "playPause", "Space"))).toBeUndefined();

  expect(bind(taken, "mute", "X", "M").mute).toEqual(["X", "K"]);
  expect(isCustomised("mute", bind(taken, "mute", "M", "K"))).toBe(false);
});
