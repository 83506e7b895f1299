import { scrollBehavior } from "../../ui/scrolling";

/**
 * The scrolling side of a list whose first child holds blocks of lines. It says which blocks have to be drawn, and holds
 * what is being read still while lines above it are drawn or get their translations, which WebKit does not do by itself.
 */
export class Viewport {
  private readonly content: Element;
  private readonly closing = new AbortController();
  private readonly resizes = new ResizeObserver(() => this.settle());
  private anchor?: { element: Element; top: number };

  constructor(
    private readonly scroller: HTMLElement,
    private readonly draw: (blocks: number[]) => void,
  ) {
    const { signal } = this.closing;
    this.content = scroller.firstElementChild ?? scroller;
    this.resizes.observe(scroller);
    this.resizes.observe(this.content);
    scroller.addEventListener("scroll", () => this.settle(), { signal });
    document.addEventListener("selectionchange", () => this.drawSelected(), { signal });
  }

  close() {
    this.closing.abort();
    this.resizes.disconnect();
  }

  /** Glides to a line nearby, and jumps to one that is far away. */
  centreOn(block: number, line: number) {
    const { scroller } = this;
    const element = this.content.children[block]?.children[line];
    if (!element) return;
    this.holdAnchor();
    const distance = middleOf(element) - middleOf(scroller);
    const glides = this.anchor && Math.abs(distance) < scroller.clientHeight;
    scroller.scrollBy({ top: distance, behavior: glides ? scrollBehavior() : "instant" });
    this.anchorAt(element);
  }

  private settle() {
    this.holdAnchor();
    const { top, bottom, height } = this.scroller.getBoundingClientRect();
    const inView = overlapping(top, bottom);
    const blocks = [...this.content.children];
    if (!this.anchor || !inView(this.anchor.element)) {
      const block = blocks.find(inView);
      this.anchorAt([...(block?.children ?? [])].find(inView) ?? block);
    }
    this.drawWhere(overlapping(top - height, bottom + height));
  }

  /** A selection that was extended over undrawn blocks would miss their text. */
  private drawSelected() {
    const selection = getSelection();
    if (selection?.type === "Range" && this.content.contains(selection.anchorNode))
      this.drawWhere((block) => selection.containsNode(block, true));
  }

  private drawWhere(wanted: (block: Element) => boolean) {
    const blocks = [...this.content.children];
    this.draw(blocks.flatMap((block, index) => (wanted(block) ? index : [])));
  }

  private anchorAt(element?: Element) {
    this.anchor = element && { element, top: this.placeOf(element) };
  }

  private holdAnchor() {
    const { anchor } = this;
    if (!anchor?.element.isConnected) return;
    const shift = this.placeOf(anchor.element) - anchor.top;
    if (Math.abs(shift) < 1) return;
    this.scroller.scrollTop += shift;
    this.anchorAt(anchor.element);
  }

  private placeOf(element: Element) {
    const origin = this.content.getBoundingClientRect().top;
    return element.getBoundingClientRect().top - origin;
  }
}

function middleOf(element: Element) {
  const { top, height } = element.getBoundingClientRect();
  return top + height / 2;
}

const overlapping = (from: number, to: number) => (element: Element) => {
  const { top, bottom } = element.getBoundingClientRect();
  return bottom > from && top < to;
};
