// @vitest-environment node
import { type ESTree, parseSync, Visitor } from "vite";
import { expect, test } from "vitest";
import listedTexts from "./listedTexts.json";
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
      // What a poster draws on its canvas, and the texts that it breaks into lines for the canvas.
      if (name === "fitName" || name === "breakLines") shownAsTheyAre.push(...literalsOf(first));
      if (
        callee.type === "MemberExpression" &&
        callee.property.type === "Identifier" &&
        ["write", "fillText", "strokeText"].includes(callee.property.name)
      )
        shownAsTheyAre.push(...literalsOf(first));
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

// The texts of the maker's podcast card, of a show's YouTube subscribe button and of the about view's QR codes
// are not in the list: the page has none of these.
test("every text of the interface has a row in every language", () => {
  const missing = Object.entries(listedTexts).flatMap(([group, texts]) =>
    texts
      .filter((text) => table.get(text)?.some((translation) => !translation) ?? true)
      .map((text) => ({ group, text })),
  );
  expect(missing).toEqual([]);
});

test.each([
  ["设置…", "Settings…", "設定…", "設定…"],
  ["跟随系统（{name}）", "Match system ({name})", "システムに合わせる（{name}）", "跟隨系統（{name}）"],
  ["{name} 翻译", "Translated by {name}", "{name} による翻訳", "{name} 翻譯"],
  ["请求失败（{}）：{}", "Request failed ({}): {}", "リクエストに失敗しました（{}）：{}", "請求失敗（{}）：{}"],
  ["Qwen3-ASR 0.6B（推荐）", "Qwen3-ASR 0.6B (recommended)", "Qwen3-ASR 0.6B（おすすめ）", "Qwen3-ASR 0.6B（推薦）"],
  ["订阅@sidebar", "Subscriptions", "登録番組", "訂閱"],
  ["订阅", "Subscribe", "登録", "訂閱"],
  ["展开侧栏（⌘B）", "Expand sidebar (⌘B)", "サイドバーを展開（⌘B）", "展開側欄（⌘B）"],
  ["{n} 期", "{n} episodes", "{n} エピソード", "{n} 期"],
  ["剩 {n} 分钟", "{n} min left", "残り {n} 分", "剩 {n} 分鐘"],
  [
    "{day}凌晨，你还在听《{title}》。",
    "On {day}, past midnight, you were still listening to “{title}”.",
    "{day}の深夜、あなたはまだ「{title}」を聴いていました。",
    "{day}凌晨，你還在聽《{title}》。",
  ],
])("%s reads as agreed", (text, english, japanese, traditionalChinese) => {
  expect(table.get(text)).toEqual([english, japanese, traditionalChinese]);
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
