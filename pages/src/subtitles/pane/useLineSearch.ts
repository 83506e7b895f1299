import { useEffect, useEffectEvent, useMemo, useRef, useState } from "react";
import type { Segment } from "../../bridge/records";
import type { TranslatedLines } from "../transcriptStore";

export type LineSearch = ReturnType<typeof useLineSearch>;

function findLines(segments: Segment[], items: TranslatedLines, query: string) {
  const wanted = query.toLowerCase();
  return [...segments.keys()].filter((index) =>
    [segments[index]?.text, items[index]].some((text) => text?.toLowerCase().includes(wanted)),
  );
}

export function useLineSearch(segments: Segment[], items?: TranslatedLines) {
  const input = useRef<HTMLInputElement>(null);
  const [isOpen, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [steps, setSteps] = useState(0);
  const hits = useMemo(() => (query ? findLines(segments, items ?? [], query) : []), [segments, items, query]);
  const place = Math.min(steps, hits.length - 1);

  function open() {
    setOpen(true);
    input.current?.focus();
    input.current?.select();
  }

  function change(text: string) {
    setQuery(text);
    setSteps(0);
  }

  const openOnShortcut = useEffectEvent((event: KeyboardEvent) => {
    if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "f") return;
    event.preventDefault();
    open();
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => openOnShortcut(event);
    window.addEventListener("keydown", listener);
    return () => window.removeEventListener("keydown", listener);
  }, []);

  return {
    input,
    isOpen,
    query,
    /** The indexes of the matching lines. */
    hits,
    /** The current hit's place among them, and its line; -1 without one. */
    place,
    hit: hits[place] ?? -1,
    open,
    change,
    step(direction: 1 | -1) {
      if (hits.length > 0) setSteps((place + direction + hits.length) % hits.length);
    },
    close() {
      change("");
      setOpen(false);
    },
  };
}
