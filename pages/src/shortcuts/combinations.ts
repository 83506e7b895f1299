import { isMac } from "../i18n/language";

// A combination is its modifiers and its key joined by "+", as in "Mod+Shift+Z". "Mod" is the platform's command key.

const modifierKeys = ["Shift", "Control", "Alt", "Meta", "Super", "CapsLock", "Fn"];

/** Taken by their place on the keyboard, so that neither Shift nor the layout changes them. */
const punctuation: Record<string, string> = { Comma: ",", Period: ".", Backslash: "\\", Slash: "/" };

const aliases: Record<string, string> = { " ": "Space", Spacebar: "Space", Esc: "Escape" };

const keySymbols: Record<string, string> = {
  ArrowLeft: "←",
  ArrowRight: "→",
  ArrowUp: "↑",
  ArrowDown: "↓",
  Escape: "Esc",
  Backspace: "⌫",
};

const modifierSymbols: Record<string, string> = isMac ? { Mod: "⌘", Ctrl: "⌃", Alt: "⌥", Shift: "⇧" } : { Mod: "Ctrl" };

/** Null for a modifier pressed alone. */
export function combinationOf(event: KeyboardEvent): string | null {
  if (modifierKeys.includes(event.key)) return null;
  return [
    (isMac ? event.metaKey : event.ctrlKey) && "Mod",
    !isMac && event.metaKey && "Meta",
    isMac && event.ctrlKey && "Ctrl",
    event.altKey && "Alt",
    event.shiftKey && "Shift",
    keyOf(event),
  ]
    .filter(Boolean)
    .join("+");
}

function keyOf({ code, key }: KeyboardEvent) {
  const letterOrDigit = /^(?:Key|Digit)(.)$/.exec(code)?.[1];
  return letterOrDigit ?? punctuation[code] ?? aliases[key] ?? (key.length === 1 ? key.toUpperCase() : key);
}

/** The last character is never a separator: it may be the "+" key. */
const partsOf = (combination: string) => combination.split(/\+(?=.)/);

export const displayCombination = (combination: string) =>
  partsOf(combination)
    .map((part) => modifierSymbols[part] ?? keySymbols[part] ?? part)
    .join(isMac ? "" : "+");

/** Whether a field with the focus has its own use for the combination: typing, or moving the caret. */
export function belongsToField(combination: string): boolean {
  const modifiers = partsOf(combination).slice(0, -1);
  return modifiers.every((modifier) => modifier === "Shift") || combination.includes("Arrow");
}
