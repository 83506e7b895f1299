import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { scrollBehavior } from "../../ui/scrolling";

const nearBottom = 60;

/** Keeps the end of growing content in view, until the user scrolls away from it. */
export function useStickToBottom(enabled: boolean) {
  const scroller = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);
  /** Where the bottom was when the view set off for it. A running answer has moved it on by the time it arrives. */
  const destination = useRef(Number.POSITIVE_INFINITY);
  // The observer cannot wait for a render to learn that the user has left.
  const following = useRef(true);
  const [stuck, setStuck] = useState(true);

  const follow = useCallback((wanted: boolean) => {
    destination.current = Number.POSITIVE_INFINITY;
    following.current = wanted;
    setStuck(wanted);
  }, []);

  useLayoutEffect(() => {
    const view = scroller.current;
    if (!view || !content.current || !enabled) return undefined;
    let lastTop = view.scrollTop;
    function onScroll(this: HTMLElement) {
      const bottom = Math.min(this.scrollHeight, destination.current);
      if (bottom - this.scrollTop - this.clientHeight < nearBottom) follow(true);
      // Content that grew between our own scroll and its event is not the user leaving.
      else if (this.scrollTop < lastTop) follow(false);
      lastTop = this.scrollTop;
    }
    const growth = new ResizeObserver(() => {
      if (following.current) view.scrollTop = view.scrollHeight;
    });
    growth.observe(view);
    growth.observe(content.current);
    view.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      growth.disconnect();
      view.removeEventListener("scroll", onScroll);
    };
  }, [enabled, follow]);

  function glideDown() {
    destination.current = scroller.current?.scrollHeight ?? 0;
    scroller.current?.scrollTo({ top: destination.current, behavior: scrollBehavior() });
  }

  return { scroller, content, stuck, stick: useCallback(() => follow(true), [follow]), glideDown };
}
