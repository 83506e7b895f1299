import { afterEach, beforeEach, expect, onTestFinished, test, vi } from "vitest";
import { followSlot } from "./followSlot";

let frames: FrameRequestCallback[] = [];
let reportResize: () => void;

beforeEach(() => {
  frames = [];
  vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => frames.push(callback));
  vi.stubGlobal("cancelAnimationFrame", (frame: number) => {
    if (frame) delete frames[frame - 1];
  });
  // The page's environment reports no sizes, so the test says when they change.
  vi.stubGlobal(
    "ResizeObserver",
    class {
      constructor(report: () => void) {
        reportResize = report;
      }
      observe() {}
      disconnect() {
        reportResize = () => {};
      }
    },
  );
});
afterEach(() => {
  vi.unstubAllGlobals();
  document.body.replaceChildren();
});

function drawFrames() {
  const due = frames;
  frames = [];
  for (const frame of due) frame?.(0);
}

function follow({ dock, slot }: ReturnType<typeof episodePage>) {
  onTestFinished(followSlot(dock, slot));
}

/** A slot 160 pixels high in a column from 100 to 500, which a test moves by hand. */
function episodePage() {
  const column = document.createElement("div");
  column.className = "ep-left";
  const slot = document.createElement("div");
  column.append(slot);
  document.body.append(column);
  const dock = document.createElement("div");
  const place = { top: 120 };
  slot.getBoundingClientRect = () => DOMRect.fromRect({ x: 40, y: place.top, width: 284, height: 160 });
  column.getBoundingClientRect = () => DOMRect.fromRect({ x: 0, y: 100, width: 600, height: 400 });
  return { column, slot, dock, place };
}

test("the dock lies over its slot and asks for no frames while nothing moves", async () => {
  const { slot, dock } = episodePage();
  const stop = followSlot(dock, slot);
  onTestFinished(stop);
  expect(dock.style.cssText).toBe("left: 40px; top: 120px; width: 284px; height: 160px; clip-path: none;");
  await new Promise((settle) => setTimeout(settle, 50));
  drawFrames();
  expect(frames).toEqual([]);
});

test.for([
  ["the column scrolls", ({ column }) => column.dispatchEvent(new Event("scroll"))],
  ["the window is resized", () => window.dispatchEvent(new Event("resize"))],
  ["something is added above the slot", ({ slot }) => slot.before(document.createElement("p"))],
  ["the slot or its column changes size", () => reportResize()],
] as [string, (page: ReturnType<typeof episodePage>) => void][])(
  "the dock follows its slot when %s, and is cut off where the slot leaves its column",
  async ([, move]) => {
    const page = episodePage();
    follow(page);
    page.place.top = 40;
    move(page);
    await Promise.resolve(); // Changes of the document are reported after the task.
    drawFrames();
    expect(page.dock.style.top).toBe("40px");
    expect(page.dock.style.clipPath).toBe("inset(60px 0 0px 0 round 12px)");
    expect(frames).toEqual([]);
  },
);

test("a dock that has stopped following ignores what moves, and leaves its place", () => {
  const { column, slot, dock } = episodePage();
  followSlot(dock, slot)();
  column.dispatchEvent(new Event("scroll"));
  window.dispatchEvent(new Event("resize"));
  expect(frames).toEqual([]);
  expect(dock.style.cssText).toBe("");
});
