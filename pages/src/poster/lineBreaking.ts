export type Measure = (text: string) => number;

/** A word with its punctuation, a gap, or one character: CJK text breaks anywhere. */
const token = /[\p{Script=Latin}\d'’\-.,;:!?%$]+ *|\s+|./gsu;
const closingMark = /^[，。、：；！？）」』》”’,.;:!?)\]…—]/;

const withoutLast = (text: string, count: number) => [...text].slice(0, -count).join("");

const inkOf = (text: string) => text.replace(/\s/g, "").length;

/** Fills lines of the given width. Text beyond the limit is replaced by an ellipsis. */
export function breakLines(text: string, measure: Measure, width: number, limit: number): string[] {
  const fits = (line: string) => measure(line.trimEnd()) <= width;
  // A word that is wider than a whole line would run off the poster.
  const tokens = (text.match(token) ?? []).flatMap((each) => (fits(each) ? each : [...each]));

  const lines: string[] = [];
  let line = "";
  for (const next of tokens) {
    if (lines.length === limit) break;
    if (line === "" || fits(line + next)) {
      line = (line + next).trimStart();
    } else {
      const pullsDown = closingMark.test(next) && [...line].length > 1;
      const closed = pullsDown ? withoutLast(line, 1) : line;
      lines.push(closed.trimEnd());
      line = (line.slice(closed.length) + next).trimStart();
    }
  }
  if (line && lines.length < limit) lines.push(line.trimEnd());

  if (inkOf(lines.join("")) < inkOf(text) - 1) {
    let last = lines.pop() ?? "";
    while (last && !fits(`${last}……`)) last = withoutLast(last, 1);
    lines.push(`${last}……`);
  }
  return lines;
}

/** Shortens a name until it fits. */
export function fitName(name: string, measure: Measure, width: number) {
  let fitted = name;
  while (fitted.length > 1 && measure(fitted) > width) fitted = `${withoutLast(fitted, 2)}…`;
  return fitted;
}
