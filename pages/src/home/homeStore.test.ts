import { expect, test } from "vitest";
import type { Episode } from "../bridge/records";
import { deferred } from "../testing/deferred";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode } from "../testing/records";
import { homeStore, loadHomeListsAtStart, reloadHomeLists } from "./homeStore";

const shell = installFakeShell();

test("the home view opening during the start takes the lists on their way, and asks again once shows change", async () => {
  const answers = [deferred<Episode[]>(), deferred<Episode[]>()];
  shell.answer("list_episodes", () => answers[shell.callsOf("list_episodes").length - 1]?.promise);
  loadHomeListsAtStart();
  reloadHomeLists();
  answers[0]?.resolve([anEpisode({ id: "at start" })]);
  await expect.poll(() => homeStore.getState().latest?.[0]?.id).toBe("at start");
  expect(shell.callsOf("list_episodes")).toHaveLength(1);

  reloadHomeLists();
  answers[1]?.resolve([anEpisode({ id: "after subscribing" })]);
  await expect.poll(() => homeStore.getState().latest?.[0]?.id).toBe("after subscribing");
});
