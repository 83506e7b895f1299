/** Whether a key press belongs to an input method. WebKit ends the composition before the confirming key, which only its code gives away. */
export const isComposing = (event: KeyboardEvent) => event.isComposing || event.keyCode === 229;

/** Moves the focus to the next or previous of the elements, wrapping around. */
export function moveFocus(elements: Iterable<HTMLElement>, direction: 1 | -1): HTMLElement | undefined {
  const list = [...elements];
  const index = list.findIndex((element) => element.contains(document.activeElement));
  const next = list.at(index < 0 && direction < 0 ? -1 : (index + direction) % list.length);
  next?.focus();
  return next;
}
