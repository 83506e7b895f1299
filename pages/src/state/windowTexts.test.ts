import { expect, test } from "vitest";
import windowSource from "../../../src/shell/window_texts.cpp?raw";
import { translatedWindowTexts } from "./windowTexts";

test("the window's own texts come in the order in which the window takes them", () => {
  const windowDefaults = [...windowSource.matchAll(/^\s+"(.+)",$/gm)].map(([, text]) => text);
  expect(translatedWindowTexts()).toEqual(windowDefaults);
});
