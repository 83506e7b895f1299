const lingerMs = 900;

/** A scroll bar shows only while its element has the class "is-scrolling". */
export function markScrollingElements() {
  const timers = new WeakMap<Element, ReturnType<typeof setTimeout>>();
  function mark({ target }: Event) {
    if (!(target instanceof Element)) return;
    target.classList.add("is-scrolling");
    clearTimeout(timers.get(target));
    timers.set(
      target,
      setTimeout(() => target.classList.remove("is-scrolling"), lingerMs),
    );
  }
  window.addEventListener("scroll", mark, { capture: true, passive: true });
}
