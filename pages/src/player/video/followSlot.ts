const moves = ["scroll", "resize"] as const;

/**
 * Keeps the dock over the slot, cut off where the slot is scrolled out of its column. It places the dock again only
 * when something may have moved the slot, so that a docked video that nothing moves draws nothing.
 */
export function followSlot(dock: HTMLElement, slot: HTMLElement): () => void {
  const column = slot.closest(".ep-left") ?? document.body;
  let placement = "";
  let frame = 0;

  function place() {
    cancelAnimationFrame(frame);
    frame = 0;
    const { left, top, bottom, width, height } = slot.getBoundingClientRect();
    const visible = column.getBoundingClientRect();
    const hiddenAbove = Math.max(0, visible.top - top);
    const hiddenBelow = Math.max(0, bottom - visible.bottom);
    const clip = hiddenAbove || hiddenBelow ? `inset(${hiddenAbove}px 0 ${hiddenBelow}px 0 round 12px)` : "none";
    const next = `left: ${left}px; top: ${top}px; width: ${width}px; height: ${height}px; clip-path: ${clip}`;
    // Writing the same style again would cost a layout.
    if (next !== placement) dock.style.cssText = next;
    placement = next;
  }

  // The changes of one frame are placed once, before it is drawn.
  const placeSoon = () => {
    frame ||= requestAnimationFrame(place);
  };

  // Sizes are reported after layout and before drawing, so the dock keeps pace with a column that is dragged wider.
  const resizes = new ResizeObserver(place);
  resizes.observe(slot);
  resizes.observe(column);
  // What appears, goes or changes above the slot in its column moves it.
  const changes = new MutationObserver(placeSoon);
  changes.observe(column, { subtree: true, childList: true, attributes: true, characterData: true });
  // Scrolling any column moves the slot or its column, and so does a window that changes size.
  for (const event of moves) addEventListener(event, placeSoon, { capture: true, passive: true });

  place();
  return () => {
    cancelAnimationFrame(frame);
    resizes.disconnect();
    changes.disconnect();
    for (const event of moves) removeEventListener(event, placeSoon, { capture: true });
    dock.style.cssText = "";
  };
}
