// Kills the harness with SIGKILL at random moments of one kind of write after another, and checks after each restart
// that what is stored is whole and no older than what was answered, and that the database is whole. Prints the figures.
//
//   scripts/build vorlane-harness && npx tsx tools/kills/main.ts [KILLS] [SCENARIO…]

import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Harness, harnessEnded } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { Maker } from "../../tests/e2e/support/maker";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Bench, scenarios } from "./scenarios";

const [killArgument, ...named] = process.argv.slice(2);
const kills = Number(killArgument ?? 30);
const chosen = named.length > 0 ? named : Object.keys(scenarios);

/** Whether the write was answered before the kill. */
const survives = (write: Promise<unknown>) =>
  write.then(
    () => true,
    (failure: Error) => (failure.message === harnessEnded ? false : Promise.reject(failure)),
  );

async function run(name: string): Promise<boolean> {
  const home = new Home();
  const outside = await StandIn.start();
  const maker = new Maker(home, outside);
  const bench: Bench = { home, outside, maker, database: join(home.dataFolder, "vorlane.db") };
  const scenario = scenarios[name]?.(bench);
  if (!scenario) throw new Error(`No scenario is called ${name}: ${Object.keys(scenarios).join(", ")}`);
  const start = () => Harness.start(home, ["--outside", outside.address(), ...maker.trusted]);

  // Each fault once, as it was first found.
  const faults = new Map<string, string>();
  let app = await start();
  await scenario.prepare?.(app);
  const began = performance.now();
  await scenario.write(app, 0);
  const first = performance.now() - began;
  let span = first;

  const counts = { answered: 0, cutMidWrite: 0, cutOutsideWrite: 0 };
  let answered = 0;
  for (let round = 1; round <= kills; round++) {
    const writing = survives(scenario.write(app, round));
    await sleep(Math.random() * span * 1.3);
    await app.kill();
    if (await writing) answered = round;
    // However long the restarts make a write, the span settles where two kills in three fall before its answer.
    span *= answered === round ? 0.7 : 1.2;
    if (answered === round) counts.answered++;
    else if (scenario.cutMidWrite()) counts.cutMidWrite++;
    else counts.cutOutsideWrite++;

    app = await start();
    const found = await scenario.check(app, answered, round);
    const integrity = execFileSync("sqlite3", ["-readonly", bench.database, "PRAGMA integrity_check"]).toString();
    if (integrity !== "ok\n") found.push(`integrity_check says ${integrity.trim()}`);
    for (const what of found) faults.has(what) || faults.set(what, `round ${round}: ${what}`);
  }
  await app.stop();
  await outside.close();
  home.remove();

  console.log(`${name}: the first write took ${Math.round(first)} ms; ${kills} kills:`, counts);
  console.log(faults.size === 0 ? "  nothing was found amiss." : [...faults.values()].map((fault) => `  ${fault}`));
  return faults.size === 0;
}

let sound = true;
for (const name of chosen) sound = (await run(name)) && sound;
process.exitCode = sound ? 0 : 1;
