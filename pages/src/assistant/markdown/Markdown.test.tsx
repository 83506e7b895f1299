import { renderToStaticMarkup } from "react-dom/server";
import { expect, test } from "vitest";
import { plainForm, spokenForm, stampedForm } from "./forms";
import { Markdown } from "./Markdown";
import { parseMarkdown } from "./parse";

/** The markup without its wrapper and empty classes, and with each stamp button as <stamp>. */
const drawn = (text: string) =>
  renderToStaticMarkup(<Markdown text={text} onSeek={() => {}} />)
    .replace(/^<div class="prose">|<\/div>$| class=""/g, "")
    .replace(/<button[^>]*>(.*?)<\/button>/g, "<stamp>$1</stamp>");

test.each([
  ["# A\n### B\n---\n> q\n\ntext", "<h3>A</h3><h4>B</h4><hr/><blockquote>q</blockquote><p>text</p>"],
  [
    "- a\n• b\n1. c\n2、 d\n\n3) e",
    '<ul><li>a</li><li>b</li></ul><ol start="1"><li>c</li><li>d</li></ol><ol start="3"><li>e</li></ol>',
  ],
  [
    "- [0:05] a\n\n- [0:09] b\n- c",
    '<ul class="timeline"><li class="ts-item"><stamp>0:05</stamp> a</li></ul><ul><li class="ts-item"><stamp>0:09</stamp> b</li><li>c</li></ul>',
  ],
  [
    "| a | b |\n|:--|--:|\n| 1 | |\n|",
    '<div class="prose-table"><table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>1</td><td></td></tr></tbody></table></div>',
  ],
  [
    "**a [1:00]** `[2:00]` **open [x:00]",
    "<p><strong>a <stamp>1:00</stamp></strong> <code>[2:00]</code> **open [x:00]</p>",
  ],
  ["<img src=x onerror=f()> [a](javascript:f())", "<p>&lt;img src=x onerror=f()&gt; [a](javascript:f())</p>"],
])("draws %j", (text, markup) => {
  expect(drawn(text)).toBe(markup);
});

test.each([
  ["[12:34] - [15:00]", "12:34", 754],
  ["[1:02:03]至[1:05:00]", "1:02:03", 3723],
  ["[99:99]", "99:99", 6039],
])("%s is one stamp", (line, text, seconds) => {
  expect(parseMarkdown(line)).toEqual([{ kind: "p", spans: [{ kind: "stamp", text, seconds }] }]);
});

test("an answer loses its marks when it is copied or spoken", () => {
  const answer = "## 结论\n\n\n\n- **要点** [12:34] - [13:00]，见 `code`\n* 其次 [1:02:03] 。\n";
  expect(stampedForm(answer)).toBe("结论\n\n• 要点 [12:34] - [13:00]，见 code\n• 其次 [1:02:03] 。");
  expect(plainForm(answer)).toBe("结论\n\n• 要点，见 code\n• 其次。");
  expect(spokenForm("## 结论\n\n- [0:05] **要点**在[这里](https://a.example)\n> 原话 12:34")).toBe(
    "结论\n要点在这里\n原话",
  );
});
