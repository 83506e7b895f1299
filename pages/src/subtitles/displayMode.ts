import { deferText } from "../i18n/translate";
import type { SubtitleMode } from "../state/settings";

export const displayModes: { value: SubtitleMode; label: string }[] = [
  { value: "bilingual", label: deferText("双语") },
  { value: "translation", label: deferText("中文") },
  { value: "original", label: deferText("原文") },
];

export interface Wording {
  original?: string;
  translation?: string | null;
}

/** What the mode shows of a line. The original stands in for a missing translation. */
export const shownIn = (mode: SubtitleMode, { original, translation }: Wording): Wording => ({
  translation: mode === "original" ? undefined : translation,
  original: mode === "translation" && translation ? undefined : original,
});
