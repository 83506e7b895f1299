import { expect, test } from "vitest";
import { extractJson, parseTranslations, repairPunctuation } from "./answers";

test.each([
  ["a fence and chatter", 'Sure!\n```json\n{"t":[{"id":1,"text":" 一 "}]}\n```\nDone.', { 1: "一" }],
  ["a bare list in any order", '[{"text":"二","id":2},{"id":1,"text":""}]', { 1: "", 2: "二" }],
  [
    "foreign, repeated and mistyped entries",
    '{"t":[{"id":0,"text":"零"},{"id":"1","text":"x"},null,{"id":1,"text":5},{"id":2,"text":"二"},{"id":2,"text":"又"}]}',
    { 2: "二" },
  ],
  ["an answer that breaks off", '{"t":[{ "id": 1, "text": "他说\\"好}\\"" },{"id":2,"text":"半', { 1: '他说"好}"' }],
  ["a bad escape in one entry", '{"t":[{"id":1,"text":"\\x"},{"id":2,"text":"二"}]}', { 2: "二" }],
  ["another key", '{"lines":[{"id":2,"text":"二"}]}', { 2: "二" }],
  ["no JSON", "I cannot help with that.", {}],
])("reads what it can of %s", (_, answer, expected) => {
  expect(Object.fromEntries(parseTranslations(answer, [1, 2]))).toEqual(expected);
});

test("an answer without JSON says so", () => {
  expect(() => extractJson("Sorry.")).toThrow("模型没有返回 JSON");
});

test.each([
  ["Is it AI? ", "是 AI", "是 AI？"],
  ['He said "go!"', "他说“走”", "他说“走”！"],
  ["It works.", "能用", "能用。"],
  ["It works?", "能用。", "能用。"],
  ["and then", "然后", "然后"],
  ["Music.", "", ""],
])("%s translated as %s ends as %s", (source, translation, repaired) => {
  expect(repairPunctuation(source, translation)).toBe(repaired);
});
