import { currentSettings } from "../state/appStore";
import { isComposing } from "../ui/keyboard";
import { actions } from "./actions";
import { actionFor } from "./bindings";
import { belongsToField, combinationOf } from "./combinations";

const fields = [
  "input:not([type=range], [type=checkbox], [type=radio])",
  "dialog input",
  "textarea",
  "select",
  "[contenteditable]",
  ".splitter",
  ".shortcut-key",
].join();

/** The window's handler of key presses. */
export function dispatchShortcut(event: KeyboardEvent) {
  if (isComposing(event) || event.defaultPrevented) return;
  const combination = combinationOf(event);
  const action = combination && actionFor(combination, currentSettings().shortcuts);
  if (!action) return;
  const inField = event.target instanceof Element && event.target.closest(fields);
  if (inField && belongsToField(combination)) return;
  if (actions[action].run() !== false) event.preventDefault();
}
