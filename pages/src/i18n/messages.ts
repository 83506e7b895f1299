import { currentLanguage } from "./language";
import { loadedRows, lookUp, placeholder } from "./lookUp";

interface Template {
  key: string;
  names: string[];
  pattern: RegExp;
  literalLength: number;
}

let templates: Template[] | undefined;

/** Translates a text that the program put together, by finding the template that it was made from. */
export function translateMessage(text: string): string {
  const language = currentLanguage();
  if (language === "zh-CN" || text === "") return text;
  const exact = lookUp(text, language);
  if (exact !== undefined) return exact;

  templates ??= compileTemplates();
  for (const { key, names, pattern } of templates) {
    const match = pattern.exec(text);
    const translation = match && lookUp(key, language);
    if (!translation) continue;
    const pieces = match.slice(1).map(translateMessage);
    const unnamed = pieces.filter((_, index) => names[index] === "");
    return translation.replace(
      placeholder,
      (_, name: string) => (name ? pieces[names.indexOf(name)] : unnamed.shift()) ?? "",
    );
  }
  return text;
}

/** The wordiest first, so that a loose template such as "{method} 超时" never claims another one's text. */
function compileTemplates() {
  return [...loadedRows.keys()]
    .filter((key) => key.search(placeholder) >= 0)
    .map(compile)
    .sort((first, second) => second.literalLength - first.literalLength);
}

function compile(key: string): Template {
  const parts = key.split(placeholder);
  const literals = parts.filter((_, index) => index % 2 === 0);
  return {
    key,
    names: parts.filter((_, index) => index % 2 === 1),
    pattern: new RegExp(`^${literals.map(escapeForPattern).join("(.*?)")}$`, "s"),
    literalLength: literals.join("").length,
  };
}

export const escapeForPattern = (text: string) => text.replace(/[\\^$.*+?()[\]{}|]/g, "\\$&");
