import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { scrollBehavior } from "../../ui/scrolling";

const nearBottom = 60;

/** Keeps the end of growing content in view, until the user scrolls away from it. */
export function useStickToBottom(enabled: boolean) {
  const scroller = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);
  const [stuck, setStuck] = useState(true);

  useLayoutEffect(() => {
    const view = scroller.current;
    if (!view || !content.current || !enabled) return undefined;
    let lastTop = view.scrollTop;
    function onScroll(this: HTMLElement) {
      // Content that grows between our own scroll and its event is not the user leaving.
      if (this.scrollHeight - this.scrollTop - this.clientHeight < nearBottom)
        setStuck(true);
      else if (this.scrollTop < lastTop) setStuck(false);
      lastTop = this.scrollTop;
    }
    const growth = new ResizeObserver(() => {
      view.scrollTop = view.scrollHeight;
    });
    if (stuck)
      for (const element of [view, content.current]) growth.observe(element);
    view.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      growth.disconnect();
      view.removeEventListener("scroll", onScroll);
    };
  }, [enabled, stuck]);

  return {
    scroller,
    content,
    stuck,
    stick: useCallback(() => setStuck(true), []),
    glideDown: () =>
      scroller.current?.scrollTo({
        top: scroller.current.scrollHeight,
        behavior: scrollBehavior(),
      }),
  };
}
