// Kills the harness with SIGKILL at random moments of subscriptions to a large feed, and checks after each restart
// that every listed show has all its episodes and that the database is whole. Prints the figures.
//
//   scripts/build vorlane-harness && npx tsx tools/kills/main.ts [KILLS]

import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Harness, harnessEnded } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";

const kills = Number(process.argv[2] ?? 60);
const itemCount = 4000;

/** Long notes, so that writing the episodes takes a while. */
function feed(show: number): string {
  const items = Array.from({ length: itemCount }, (_, index) => {
    const title = `Show ${show}, episode ${index}`;
    return `<item><guid>${index}</guid><title>${title}</title><enclosure url="https://pod.example/${index}.mp3"/>
      <description>${title.repeat(400)}</description></item>`;
  });
  return `<rss><channel><title>Show ${show}</title>${items.join("")}</channel></rss>`;
}

const home = new Home();
const outside = await StandIn.start();
const database = join(home.dataFolder, "vorlane.db");
const start = () => Harness.start(home, ["--outside", outside.address()]);

/** The journal's size and time, which change as soon as a write puts its first pages there. */
const journalMark = () => {
  const facts = statSync(`${database}-wal`, { bigint: true, throwIfNoEntry: false });
  return facts ? `${facts.size} ${facts.mtimeNs}` : "";
};

async function subscribe(app: Harness, show: number): Promise<boolean> {
  outside.serve(`pod.example/shows/${show}`, feed(show));
  try {
    await app.call("add_subscription", { input: `https://pod.example/shows/${show}` });
    return true;
  } catch (failure) {
    if ((failure as Error).message === harnessEnded) return false;
    throw failure;
  }
}

const faults: string[] = [];

/** Every listed show has as many episodes as a whole subscription stores. */
async function check(app: Harness, whole: number, round: number): Promise<Set<string>> {
  const shows = await app.call<{ id: string; title: string }[]>("list_shows");
  for (const { id, title } of shows) {
    const episodes = await app.call<unknown[]>("list_episodes", { showId: id, limit: itemCount });
    if (episodes.length < whole) faults.push(`round ${round}: ${title} has ${episodes.length} of ${whole} episodes`);
  }
  const integrity = execFileSync("sqlite3", ["-readonly", database, "PRAGMA integrity_check"], { encoding: "utf8" });
  if (integrity !== "ok\n") faults.push(`round ${round}: integrity_check says ${integrity.trim()}`);
  return new Set(shows.map(({ title }) => title));
}

let app = await start();
const began = performance.now();
await subscribe(app, 0);
const span = performance.now() - began;
const whole = (await app.call<unknown[]>("list_episodes", { limit: itemCount })).length;

const counts = { answered: 0, storedUnanswered: 0, cutMidWrite: 0, cutBeforeWrite: 0 };
for (let round = 1; round <= kills; round++) {
  const before = journalMark();
  const subscribing = subscribe(app, round);
  await sleep(Math.random() * span * 1.3);
  await app.kill();
  const answered = await subscribing;
  const journalTouched = journalMark() !== before;

  app = await start();
  const stored = (await check(app, whole, round)).has(`Show ${round}`);
  if (answered) counts.answered++;
  else if (stored) counts.storedUnanswered++;
  else if (journalTouched) counts.cutMidWrite++;
  else counts.cutBeforeWrite++;
}
await app.stop();
await outside.close();
home.remove();

console.log(`A whole subscription of ${itemCount} items stores ${whole} episodes in ${Math.round(span)} ms.`);
console.log(`${kills} kills:`, counts);
console.log(faults.length === 0 ? "No show lacked an episode, and every integrity check said ok." : faults.join("\n"));
process.exitCode = faults.length === 0 ? 0 : 1;
