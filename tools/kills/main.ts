// Kills the harness with SIGKILL at random moments of subscriptions to a large feed, and checks after each restart
// that every listed show has all its episodes and that the database is whole. Prints the figures.
//
//   scripts/build vorlane-harness && npx tsx tools/kills/main.ts [KILLS]

import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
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

/**
 * Whether the journal ends in pages of a transaction that was never committed: the kill came while they were being
 * written. Frames count while their salts match the header's and their checksums carry on its chain.
 */
function endsInUncommittedPages(): boolean {
  const file = `${database}-wal`;
  const journal = existsSync(file) ? readFileSync(file) : Buffer.alloc(0);
  if (journal.length < 32) return false;
  const bigEndian = (journal.readUInt32BE(0) & 1) === 1;
  const word = (offset: number) => (bigEndian ? journal.readUInt32BE(offset) : journal.readUInt32LE(offset));
  const pageSize = journal.readUInt32BE(8);
  let [first, second] = [0, 0];
  const addToChecksum = (start: number, end: number) => {
    for (let offset = start; offset < end; offset += 8) {
      first = (first + word(offset) + second) >>> 0;
      second = (second + word(offset + 4) + first) >>> 0;
    }
  };
  addToChecksum(0, 24);
  let uncommitted = 0;
  for (let frame = 32; frame + 24 + pageSize <= journal.length; frame += 24 + pageSize) {
    if (!journal.subarray(frame + 8, frame + 16).equals(journal.subarray(16, 24))) break;
    addToChecksum(frame, frame + 8);
    addToChecksum(frame + 24, frame + 24 + pageSize);
    if (first !== journal.readUInt32BE(frame + 16) || second !== journal.readUInt32BE(frame + 20)) break;
    uncommitted = journal.readUInt32BE(frame + 4) === 0 ? uncommitted + 1 : 0;
  }
  return uncommitted > 0;
}

/** The id of the show, or none when the harness was killed before it answered. */
async function subscribe(app: Harness, show: number): Promise<string | undefined> {
  outside.serve(`pod.example/shows/${show}`, feed(show));
  try {
    const answer = await app.call<{ show: { id: string } }>("add_subscription", {
      input: `https://pod.example/shows/${show}`,
    });
    return answer.show.id;
  } catch (failure) {
    if ((failure as Error).message === harnessEnded) return undefined;
    throw failure;
  }
}

/** Each fault once, as it was first found. */
const faults = new Map<string, string>();
const fault = (what: string, round: number) => faults.has(what) || faults.set(what, `round ${round}: ${what}`);

/** Every listed show has as many episodes as a whole subscription stores. */
async function check(app: Harness, whole: number, round: number): Promise<Set<string>> {
  const shows = await app.call<{ id: string; title: string }[]>("list_shows");
  for (const { id, title } of shows) {
    const episodes = await app.call<unknown[]>("list_episodes", { showId: id, limit: itemCount });
    if (episodes.length < whole) fault(`${title} has ${episodes.length} of ${whole} episodes`, round);
  }
  const integrity = execFileSync("sqlite3", ["-readonly", database, "PRAGMA integrity_check"], { encoding: "utf8" });
  if (integrity !== "ok\n") fault(`integrity_check says ${integrity.trim()}`, round);
  return new Set(shows.map(({ title }) => title));
}

let app = await start();
const began = performance.now();
const reference = await subscribe(app, 0);
const span = performance.now() - began;
const whole = (await app.call<unknown[]>("list_episodes", { showId: reference, limit: itemCount })).length;

const counts = { answered: 0, storedUnanswered: 0, cutWhileWritingPages: 0, cutBeforeWritingPages: 0 };
for (let round = 1; round <= kills; round++) {
  const subscribing = subscribe(app, round);
  await sleep(Math.random() * span * 1.3);
  await app.kill();
  const answered = (await subscribing) !== undefined;
  const cutWhileWriting = endsInUncommittedPages();

  app = await start();
  const stored = (await check(app, whole, round)).has(`Show ${round}`);
  if (answered) counts.answered++;
  else if (stored) counts.storedUnanswered++;
  else if (cutWhileWriting) counts.cutWhileWritingPages++;
  else counts.cutBeforeWritingPages++;
}
await app.stop();
await outside.close();
home.remove();

console.log(`A whole subscription of ${itemCount} items stores ${whole} episodes in ${Math.round(span)} ms.`);
console.log(`${kills} kills:`, counts);
console.log(faults.size === 0 ? "No show lacked an episode, and every integrity check said ok." : [...faults.values()]);
process.exitCode = faults.size === 0 ? 0 : 1;
