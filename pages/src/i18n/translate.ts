import { currentLanguage, isMac } from "./language";
import { lookUp, placeholder } from "./lookUp";

type Values = Record<string, string | number>;

/** A source text in the interface language, with its placeholders filled. Call it when the text is shown. */
export function translate(text: string, values?: Values): string {
  return fill(lookUp(text, currentLanguage()) ?? text, values);
}

/** For a source text that needs another translation in one place: its row is keyed "text@context". */
export function translateWithContext(context: string, text: string, values?: Values): string {
  const specific = lookUp(`${text}@${context}`, currentLanguage());
  return specific === undefined ? translate(text, values) : fill(specific, values);
}

/** Marks a text of a data table, which goes through `translate` only when it is shown. */
export const deferText = <Text extends string>(text: Text) => text;

function fill(text: string, values?: Values) {
  const withKeys = isMac ? text : text.replaceAll("⌘", "Ctrl+");
  return values ? withKeys.replace(placeholder, (whole, name: string) => String(values[name] ?? whole)) : withKeys;
}
