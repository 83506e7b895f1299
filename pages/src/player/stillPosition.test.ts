import { expect, test } from "vitest";
import { StillPosition } from "./stillPosition";

const playing = { playing: true };

test("a computer that wakes from its sleep has no stall to show for it", () => {
  const still = new StillPosition();
  still.check(10, playing, 0);
  expect(still.check(10, playing, 3_600_000)).toBe("moving");
  expect(still.check(10, playing, 3_600_000 + StillPosition.longMs)).toBe("long");
});
