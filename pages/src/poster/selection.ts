import { onOneLine, type Quote } from "./quote";

export interface Selected extends Quote {
  box: DOMRect;
}

const shortestQuote = 4;
const restMs = 220;

const elementAt = (node: Node) => (node instanceof Element ? node : node.parentElement);

/** A view marks the text that can be quoted with `data-quotable`, and a line its time with `data-clock`. */
function readSelection(): Selected | null {
  const selection = getSelection();
  if (!selection?.rangeCount || selection.isCollapsed) return null;
  const range = selection.getRangeAt(0);
  if (!elementAt(range.commonAncestorContainer)?.closest("[data-quotable]")) return null;
  const text = selection.toString();
  if (onOneLine(text).length < shortestQuote) return null;
  const line = elementAt(range.startContainer)?.closest("[data-clock]");
  return { text, clock: line?.getAttribute("data-clock") ?? undefined, box: range.getBoundingClientRect() };
}

/** Reports the selection whenever it has come to rest, also after scrolling has moved it. */
export function watchSelection(report: (selected: Selected | null) => void) {
  const stopping = new AbortController();
  let pending: ReturnType<typeof setTimeout> | undefined;
  function reportSoon() {
    clearTimeout(pending);
    pending = setTimeout(() => report(readSelection()), restMs);
  }
  for (const event of ["selectionchange", "scroll"])
    document.addEventListener(event, reportSoon, { capture: true, signal: stopping.signal });
  return () => {
    stopping.abort();
    clearTimeout(pending);
  };
}
