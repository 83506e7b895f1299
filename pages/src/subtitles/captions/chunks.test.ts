import { expect, test } from "vitest";
import { aTranscript } from "../../testing/records";
import { activeLine } from "../activeLine";
import { captionRows, chunkAt, displayChunks } from "./chunks";

const clause = "一二三四五六七八九，";

test.each([
  [clause.repeat(5), [clause + clause, clause + clause, clause]],
  ["涨了3.5倍。他说：“好。”真的？", ["涨了3.5倍。", "他说：“好。”", "真的？"]],
  [`短句，${"长".repeat(28)}`, ["短句，", "长".repeat(28)]],
  ["Mr. Smith left the U.S. Army, see p. 12.", ["Mr. Smith left the U.S. Army, see p. 12."]],
  ['He said "stop." We did.', ['He said "stop."', "We did."]],
  [
    "When the first clause is as long as this one, it stands alone",
    ["When the first clause is as long as this one,", "it stands alone"],
  ],
  ["word ".repeat(17), ["word ".repeat(16).trim(), "word"]],
  ["", [""]],
])("cuts %s", (text, chunks) => {
  expect(displayChunks(text)).toEqual(chunks);
});

test("a chunk shows for its share of the line's length", () => {
  const shown = [0, 0.2, 0.3, 1].map((share) => chunkAt("Yes. And so on!!", share));
  expect(shown).toEqual(["Yes.", "Yes.", "And so on!!", "And so on!!"]);
});

test("a translation with fewer chunks keeps pace, and the preview crosses into the next line", () => {
  const { segments } = aTranscript(["One. Two. Six.", "Ten. End."]);
  const rowsAt = (time: number) => {
    const { now, next } = captionRows(segments, ["甲。乙。", null], activeLine(segments, time), time);
    return [now, next].map((row) => row && `${row.original}${row.translation ?? ""}`);
  };
  expect([0, 2, 4, 4.9, 60].map(rowsAt)).toEqual([
    ["One.甲。", "Two.乙。"],
    ["Two.甲。", "Six.乙。"],
    ["Six.乙。", "Ten."],
    ["Ten.", "End."],
    ["End.", undefined],
  ]);
});

test("a translation with more chunks than its line is still shown whole", () => {
  const { segments } = aTranscript(["One. Two."]);
  const shown = [0, 4].map((time) => captionRows(segments, ["甲。乙。丙。"], 0, time).now?.translation);
  expect(shown).toEqual(["甲。", "乙。丙。"]);
});
