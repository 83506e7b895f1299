// @vitest-environment node
import { type ESTree, parseSync, Visitor } from "vite";
import { expect, test } from "vitest";
import { areas, placeholder, table } from "./tables";

const sources = import.meta.glob<string>(["../**/*.{ts,tsx}", "!../**/*.test.*", "!./**"], {
  eager: true,
  query: "?raw",
  import: "default",
});

const isChinese = (text: string) => /\p{Script=Han}/u.test(text);

/** The texts that an expression can turn out to be. */
function literalsOf(node: ESTree.Node | null | undefined): string[] {
  if (node?.type === "Literal" && typeof node.value === "string") return [node.value];
  if (node?.type === "TemplateLiteral") return [node.quasis.map((quasi) => quasi.value.raw).join("…")];
  if (node?.type === "ConditionalExpression") return [node.consequent, node.alternate].flatMap(literalsOf);
  if (node?.type === "LogicalExpression") return [node.left, node.right].flatMap(literalsOf);
  return [];
}

function textsOf(file: string, source: string) {
  const lookedUp: string[] = [];
  const shownAsTheyAre: string[] = [];
  new Visitor({
    CallExpression({ callee, arguments: [first, second] }) {
      const name = callee.type === "Identifier" ? callee.name : "";
      if (name === "translate" || name === "deferText") lookedUp.push(...literalsOf(first));
      if (
        callee.type === "MemberExpression" &&
        callee.property.type === "Identifier" &&
        callee.property.name === "reject"
      )
        lookedUp.push(...literalsOf(first));
      if (name === "translateWithContext") lookedUp.push(`${literalsOf(second)}@${literalsOf(first)}`);
      if (name === "notify") shownAsTheyAre.push(...literalsOf(first));
    },
    // The page's own failures are shown through `errorMessage`, which looks them up as it does the program's.
    NewExpression({ callee, arguments: [first] }) {
      if (callee.type === "Identifier" && callee.name === "Error") lookedUp.push(...literalsOf(first));
    },
    JSXText: ({ value }) => void shownAsTheyAre.push(value.trim()),
    JSXAttribute: ({ value }) => void shownAsTheyAre.push(...literalsOf(value)),
    JSXExpressionContainer: ({ expression }) => void shownAsTheyAre.push(...literalsOf(expression)),
  }).visit(parseSync(file, source).program);
  return { file, lookedUp, shownAsTheyAre };
}

const files = Object.entries(sources).map(([file, source]) => textsOf(file, source));

test("every text that the page looks up has a row", () => {
  const lookUps = files.flatMap(({ file, lookedUp }) => lookedUp.filter(isChinese).map((text) => ({ file, text })));
  expect(lookUps).not.toEqual([]);
  expect(lookUps.filter(({ text }) => !table.has(text))).toEqual([]);
});

test("no view shows Chinese without looking it up", () => {
  expect(
    files.flatMap(({ file, shownAsTheyAre }) => shownAsTheyAre.filter(isChinese).map((text) => ({ file, text }))),
  ).toEqual([]);
});

test("every translation has the placeholders of its source text", () => {
  // A named placeholder may come twice; unnamed ones are filled in order, so their number counts.
  function placeholdersOf(text: string) {
    const all: string[] = text.match(placeholder) ?? [];
    return all
      .filter((each, index) => each === "{}" || all.indexOf(each) === index)
      .sort()
      .join();
  }
  const faulty = [...table].filter(([key, row]) =>
    row.some((text) => text === "" || (text !== null && placeholdersOf(text) !== placeholdersOf(key))),
  );
  expect(faulty).toEqual([]);
});

test("no text has a row in two areas", () => {
  const rows = Object.entries(areas).flatMap(([area, texts]) =>
    Object.entries(texts).map(([text, row]) => ({ area, text, row })),
  );
  const shadowed = rows.filter(({ text, row }) => table.get(text) !== row);
  expect(shadowed.map(({ area, text }) => `${area}: ${text}`)).toEqual([]);
});

test("only the catalogue's Chinese show titles stay in Chinese for English and Japanese", () => {
  const untranslated = Object.entries(areas).flatMap(([area, texts]) =>
    Object.entries(texts)
      .filter(([text, [english, japanese]]) => english === null || japanese === null || english === text)
      .map(([text]) => ({ area, text })),
  );
  expect(untranslated).not.toEqual([]);
  expect(untranslated.filter(({ area }) => !area.endsWith("/catalogue.ts"))).toEqual([]);
});
