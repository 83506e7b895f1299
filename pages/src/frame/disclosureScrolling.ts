import { scrollBehavior, scrollContainerOf } from "../ui/scrolling";

const margin = 16;

/** Whenever a control with `aria-expanded` opens something below the fold, scrolls just enough to show it. */
export function scrollDisclosuresIntoView() {
  function watchToggle({ target }: Event) {
    const toggle = target instanceof Element && target.closest("[aria-expanded]");
    if (!toggle || toggle.hasAttribute("aria-haspopup")) return;
    const before = new Set(followersOf(toggle));
    // The first frame draws the opened content; by the second it has been laid out.
    requestAnimationFrame(() => requestAnimationFrame(() => reveal(toggle, before)));
  }
  document.addEventListener("click", watchToggle, { capture: true });
}

function followersOf(toggle: Element): Element[] {
  const followers: Element[] = [];
  let next = toggle.nextElementSibling ?? toggle.parentElement?.nextElementSibling;
  for (; next && !next.hasAttribute("aria-expanded"); next = next.nextElementSibling) followers.push(next);
  return followers;
}

function reveal(toggle: Element, before: Set<Element>) {
  if (toggle.getAttribute("aria-expanded") !== "true") return;
  const container = scrollContainerOf(toggle);
  const opened = followersOf(toggle)
    .filter((element) => !before.has(element))
    .map((element) => element.getBoundingClientRect())
    .filter(({ height }) => height > 0);
  if (!container || opened.length === 0) return;

  const visible = container.getBoundingClientRect();
  const needed = Math.max(...opened.map(({ bottom }) => bottom)) + margin - visible.bottom;
  const untilToggleAtTop = toggle.getBoundingClientRect().top - visible.top - margin;
  const distance = Math.min(needed, untilToggleAtTop);
  if (distance > 0) container.scrollBy({ top: distance, behavior: scrollBehavior() });
}
