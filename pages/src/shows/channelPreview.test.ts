import { expect, test } from "vitest";
import { installFakeShell } from "../testing/fakeShell";
import { aShow } from "../testing/records";
import { loadPreview } from "./channelPreview";

const shell = installFakeShell();

const page = (title: string, minutesOld: number) => ({
  show: aShow({ title }),
  episodes: [],
  fetchedAt: Date.now() - minutesOld * 60_000,
});

test.for([
  { cacheAge: 10, online: true, steps: ["cached"] },
  { cacheAge: 40, online: true, steps: ["cached…", "fresh"] },
  { cacheAge: 40, online: false, steps: ["cached…", "cached"] },
  { cacheAge: null, online: false, steps: ["…", "no network"] },
])("a cache $cacheAge minutes old, online $online, shows $steps", async ({ cacheAge, online, steps }) => {
  shell.answer("cached_show", () => cacheAge && page("cached", cacheAge));
  shell.answer("preview_show", () => (online ? page("fresh", 0) : Promise.reject("no network")));
  const shown: string[] = [];
  await loadPreview("link", ({ page, updating, failure }) =>
    shown.push(failure ?? `${page?.show.title ?? ""}${updating ? "…" : ""}`),
  );
  expect(shown).toEqual(steps);
});
