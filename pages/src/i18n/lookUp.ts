import type { Translations } from "./tables";

/** Matches "{name}" and the unnamed "{}". */
export const placeholder = /\{(\w*)\}/g;

// The tables are a large share of the page's script, and Simplified Chinese, the source language, needs none of
// them; they load when another language is first chosen.
const rows = new Map<string, Translations>();
let loading: Promise<void> | undefined;

export const tablesLoaded = () => rows.size > 0;

export function loadTables(): Promise<void> {
  loading ??= import("./tables").then(({ table }) => {
    for (const [text, translations] of table) rows.set(text, translations);
  });
  return loading;
}

const columns = { en: 0, ja: 1, "zh-TW": 2 } as const;

export function lookUp(text: string, language: keyof typeof columns | "zh-CN"): string | undefined {
  return language === "zh-CN" ? undefined : (rows.get(text)?.[columns[language]] ?? undefined);
}

/** Every row, once the tables have loaded. */
export const loadedRows: ReadonlyMap<string, Translations> = rows;
