import { act } from "react";
import { createRoot } from "react-dom/client";
import { expect, test, vi } from "vitest";
import { NightNote } from "./NightNote";

vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);

test.for([
  ["00:00", true],
  ["04:59", true],
  ["05:00", false],
  ["23:59", false],
] as const)("at %s the night note shows: %s", async ([clock, shown]) => {
  vi.useFakeTimers({ now: new Date(`2026-03-10T${clock}`) });
  const place = document.createElement("div");
  const root = createRoot(place);
  await act(async () => root.render(<NightNote />));
  expect(place.textContent).toBe(shown ? "夜深了，听完这期早点休息" : "");
  await act(async () => root.unmount());
});
