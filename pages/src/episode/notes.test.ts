import { expect, test } from "vitest";
import { anEpisode } from "../testing/records";
import { plainText } from "../ui/text";
import { matchingTranslation, mayHaveFullerNotes, notePieces } from "./notes";

test("notes lose their markup and keep their lines", () => {
  const html =
    "<h2>Q&amp;A</h2> <p>one<br/>two &lt;b&gt;</p>\n\n<script>attack()</script><ul><li>a</li><li>b</li></ul>";
  expect(plainText(html)).toBe("Q&A\n\n one\ntwo <b>\n\na\nb");
});

test("web addresses become links and times become stamps", () => {
  const pieces = notePieces("1:02:03 (https://www.a.example/12:30)，05:07开场 16:9 123:45 javascript:alert(1)");
  expect(pieces.filter(({ kind }) => kind !== "text")).toEqual([
    { kind: "stamp", text: "1:02:03", seconds: 3723 },
    { kind: "link", text: "a.example/12:30", address: "https://www.a.example/12:30" },
    { kind: "stamp", text: "05:07", seconds: 307 },
  ]);
});

test.each([
  [{ videoId: "video", notes: `<p>${"x".repeat(799)}</p>` }, true],
  [{ videoId: "video", notes: "x".repeat(800) }, false],
  [{ link: "https://www.xiaoyuzhoufm.com/episode/1" }, true],
  [{ link: "https://podcast.example/episode/1" }, false],
])("fuller notes are looked for only where short ones may be cut (%#)", (details, expected) => {
  expect(mayHaveFullerNotes(anEpisode(details))).toBe(expected);
});

test("a stored translation counts only for the notes that it was made from", () => {
  expect(matchingTranslation({ src: "5:notes", paras: ["简介"], by: "M" }, "notes")).toEqual({
    paragraphs: ["简介"],
    by: "M",
  });
  expect(matchingTranslation({ src: "5:notes", paras: ["简介"] }, "notes, edited")).toBeUndefined();
  expect(matchingTranslation("damaged", "notes")).toBeUndefined();
});
