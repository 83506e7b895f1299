import { act } from "react";
import { createRoot } from "react-dom/client";
import { expect, test, vi } from "vitest";
import { appStore, currentSettings } from "../state/appStore";
import { installFakeShell } from "../testing/fakeShell";
import { ShortcutEditor } from "./ShortcutEditor";

vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);
installFakeShell();

test.for([
  ["after the others while recording an additional key", ["M", "X"], undefined, ["M", "X", "K"]],
  ["after the others while there is room", ["M", "X"], "X", ["M", "X", "K"]],
  ["in place of the key being recorded where there is none", ["M", "X", "Y"], "X", ["M", "K", "Y"]],
] as const)("a key taken over from another action goes %s, so none gets a fourth", async ([, mute, edited, after]) => {
  appStore.setState({ settings: { ...currentSettings(), shortcuts: { mute: [...mute] } } });
  const place = document.createElement("div");
  document.body.append(place);
  const root = createRoot(place);
  await act(async () => root.render(<ShortcutEditor />));
  const buttons = () => [...place.querySelectorAll("button")];
  const click = (button?: HTMLButtonElement) => act(async () => button?.click());

  // Mute's own "再加一个" follows its last key.
  const x = buttons().findIndex((button) => button.textContent === "X");
  await click(
    edited
      ? buttons()[x]
      : buttons().find((button, index) => index > x && button.getAttribute("aria-label") === "再加一个"),
  );
  await act(async () => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "k", code: "KeyK" })));
  expect(place.textContent).toContain("K 已经用于「播放 / 暂停」");
  await click(buttons().find((button) => button.textContent === "改给这里用"));
  expect(currentSettings().shortcuts).toEqual({ mute: after, playPause: ["Space"] });

  await act(async () => root.unmount());
  place.remove();
});
