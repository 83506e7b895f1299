/** Only a Chinese proper name, which English and Japanese show as it is, leaves those two null. */
export type Translations = [english: string | null, japanese: string | null, traditionalChinese: string];

/** The translations of one area of the page, keyed by the simplified-Chinese source text. */
export type Texts = Record<string, Translations>;

/** Every file in texts/ is an area: adding one needs no other change. */
export const areas = import.meta.glob<Texts>("./texts/*.ts", { eager: true, import: "default" });

export const table = new Map(Object.values(areas).flatMap((texts) => Object.entries(texts)));

export { placeholder } from "./lookUp";
