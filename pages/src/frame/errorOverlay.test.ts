import { expect, test } from "vitest";
import { showUncaughtErrors } from "./errorOverlay";

test("every uncaught failure gets a block of plain text, but not an interrupted media load", () => {
  showUncaughtErrors();
  for (const reason of [new Error("The play() request was interrupted by a call to pause()"), "<b>节目不存在</b>"]) {
    window.dispatchEvent(Object.assign(new Event("unhandledrejection"), { reason }));
  }
  window.dispatchEvent(new ErrorEvent("error", { message: "broken" }));
  expect([...document.body.children].map((block) => block.textContent)).toEqual(["<b>节目不存在</b>", "broken"]);
});
