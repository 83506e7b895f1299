import { expect, test } from "vitest";
import { breakLines, fitName } from "./lineBreaking";

const measure = (text: string) => [...text].length;

test.each([
  ["between words, not counting the space", "one two, three a", ["one two,", "three a"]],
  ["between Chinese characters but not inside a word", "我们都在使用GPU😀训练", ["我们都在使用", "GPU😀训练"]],
  ["with a character before a closing mark", "一二三四五六七八，九", ["一二三四五六七", "八，九"]],
  ["a word that is wider than a line", "incomprehensible", ["incompre", "hensible"]],
  ["at the limit, with an ellipsis", "字".repeat(30), ["字".repeat(8), "字".repeat(8), `${"字".repeat(6)}……`]],
  ["nothing into no line", " ", []],
])("breaks %s", (_, text, lines) => {
  expect(breakLines(text, measure, 8, 3)).toEqual(lines);
});

test("a name is shortened only when it has to be", () => {
  expect(["Short", "A longer name"].map((name) => fitName(name, measure, 8))).toEqual(["Short", "A longe…"]);
});
