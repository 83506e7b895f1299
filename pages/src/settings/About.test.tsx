import { act } from "react";
import { createRoot } from "react-dom/client";
import { expect, test, vi } from "vitest";
import { confirmDrawn } from "../frame/startUp";
import { installFakeShell } from "../testing/fakeShell";
import { About } from "./About";

vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);
const shell = installFakeShell();

async function drawAbout() {
  const place = document.createElement("div");
  const root = createRoot(place);
  await act(async () => root.render(<About />));
  const texts = (selector: string) => Array.from(place.querySelectorAll(selector), (element) => element.textContent);
  return { text: place.textContent ?? "", buttons: texts("button"), links: texts("a"), unmount: () => root.unmount() };
}

test.for([
  [true, "offers the update check, the automatic switch and the project's links"],
  [false, "says that it gets no updates and offers nothing that would have to reach the maker"],
] as const)("the program says the maker's services answer: %s, so the about view %s", async ([makerServices]) => {
  shell.answer("ui_ready", () => ({ shell: "0.2.8", build: null, makerServices }));
  await act(async () => confirmDrawn());
  const about = await drawAbout();
  const noUpdates = "这个版本没有连接更新服务，不会收到更新。";
  if (makerServices) {
    expect(about.buttons).toEqual(["检查更新"]);
    expect(about.text).toContain("自动下载新版本，重启后生效");
    expect(about.links).toEqual(["反馈问题", "使用说明", "源代码"]);
    expect(about.text).not.toContain(noUpdates);
  } else {
    expect(about.text).toContain(noUpdates);
    expect(about.buttons).toEqual([]);
    expect(about.links).toEqual([]);
    expect(about.text).not.toContain("自动下载新版本");
  }
  await act(async () => about.unmount());
});
