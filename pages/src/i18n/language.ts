import { createStore, useStore } from "zustand";
import { loadTables, tablesLoaded } from "./lookUp";

export const languages = [
  { id: "zh-CN", name: "简体中文" },
  { id: "zh-TW", name: "繁體中文" },
  { id: "en", name: "English" },
  { id: "ja", name: "日本語" },
] as const;

export type Language = (typeof languages)[number]["id"];

const documentLanguages: Record<Language, string> = { "zh-CN": "zh-Hans", "zh-TW": "zh-Hant", en: "en", ja: "ja" };

const languageStore = createStore<{ lang: Language }>(() => ({ lang: "zh-CN" }));

/** Also a locale that `Intl` accepts, which the web view's own language may not be. */
export const currentLanguage = () => languageStore.getState().lang;

/** The frame redraws its views in a new language; a memoised component calls this to follow. */
export const useLanguage = () => useStore(languageStore, (state) => state.lang);

export const isChineseInterface = () => currentLanguage().startsWith("zh");

export const isMac = /Mac|iPhone|iPad/.test(`${navigator.platform} ${navigator.userAgent}`);

export function systemLanguage(): Language {
  const preferred = navigator.languages.length > 0 ? navigator.languages : [navigator.language];
  for (const tag of preferred.map((each) => each.toLowerCase())) {
    if (tag.startsWith("zh")) return /hant|tw|hk|mo/.test(tag) ? "zh-TW" : "zh-CN";
    if (tag.startsWith("ja")) return "ja";
    if (tag.startsWith("en")) return "en";
  }
  return "en";
}

let chosen: Language = "zh-CN";

/**
 * Any setting that names none of our languages, such as "auto", follows the system. Resolves once the page
 * speaks it, which the first time takes the tables' loading; a later choice overtakes one still loading.
 */
export async function setLanguage(setting: string): Promise<void> {
  chosen = languages.find(({ id }) => id === setting)?.id ?? systemLanguage();
  if (chosen !== "zh-CN" && !tablesLoaded()) await loadTables();
  document.documentElement.lang = documentLanguages[chosen];
  languageStore.setState({ lang: chosen });
}
