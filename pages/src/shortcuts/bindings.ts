import { unique } from "../state/lists";

/** In the order in which the actions are listed, and in which they claim a key. */
const defaultKeys = {
  playPause: ["Space", "K"],
  back: ["ArrowLeft", "J"],
  forward: ["ArrowRight", "L"],
  backShort: ["Shift+ArrowLeft"],
  forwardShort: ["Shift+ArrowRight"],
  prevLine: ["ArrowUp"],
  nextLine: ["ArrowDown"],
  speedUp: ["Shift+."],
  speedDown: ["Shift+,"],
  mute: ["M"],
  volumeUp: ["Mod+ArrowUp", "="],
  volumeDown: ["Mod+ArrowDown", "-"],
  fullscreen: ["F"],
  subtitleMode: ["C"],
  toggleSidebar: ["Mod+B"],
  togglePanel: ["Mod+\\"],
  search: ["Mod+L"],
  settings: ["Mod+,"],
  keysHelp: ["Mod+/"],
};

export type ActionId = keyof typeof defaultKeys;

export const actionIds = Object.keys(defaultKeys) as ActionId[];

/** The user's changes. An action without an entry has its default keys; one with an empty list has none. */
export type Bindings = Record<string, string[]>;

const reserved = [
  "Mod+Q",
  "Mod+W",
  "Mod+H",
  "Mod+M",
  "Mod+C",
  "Mod+V",
  "Mod+X",
  "Mod+A",
  "Mod+Z",
  "Mod+Shift+Z",
  "Mod+Tab",
  "Alt+F4",
  "Mod+F",
  "Escape",
  "Tab",
  "Enter",
];

export const keysOf = (action: ActionId, bindings?: Bindings) => bindings?.[action] ?? defaultKeys[action];

export const actionFor = (combination: string, bindings?: Bindings) =>
  actionIds.find((action) => keysOf(action, bindings).includes(combination));

export const isCustomised = (action: ActionId, bindings: Bindings) =>
  keysOf(action, bindings).join(" ") !== defaultKeys[action].join(" ");

/** Why the action cannot simply have the combination: the system needs it, or this other action holds it. */
export function conflictOf(
  combination: string,
  action: ActionId,
  bindings: Bindings,
): "reserved" | ActionId | undefined {
  if (reserved.includes(combination)) return "reserved";
  return actionIds.find((other) => other !== action && keysOf(other, bindings).includes(combination));
}

/** Puts the combination in the place of the key `replaced`, or else after the action's other keys. */
export function bind(bindings: Bindings, action: ActionId, combination: string, replaced?: string): Bindings {
  const keys = keysOf(action, bindings).map((key) => (key === replaced ? combination : key));
  return { ...bindings, [action]: unique([...keys, combination]) };
}

export const unbind = (bindings: Bindings, action: ActionId, combination: string): Bindings => ({
  ...bindings,
  [action]: keysOf(action, bindings).filter((key) => key !== combination),
});

export const mostKeys = 3;

/**
 * Moves the combination from the action that holds it to the end of this one's keys, or, where this one has
 * no room left, into the place of the key `replaced` that was being recorded anew.
 */
export function takeOver(
  bindings: Bindings,
  holder: ActionId,
  action: ActionId,
  combination: string,
  replaced?: string,
): Bindings {
  const freed = unbind(bindings, holder, combination);
  const isFull = keysOf(action, freed).length >= mostKeys;
  return bind(freed, action, combination, isFull ? replaced : undefined);
}

export function restoreDefaults(bindings: Bindings, action: ActionId): Bindings {
  const { [action]: _, ...others } = bindings;
  return others;
}
