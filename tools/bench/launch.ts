import { once } from "node:events";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import type { Home } from "../../tests/e2e/support/home";
import { built, Program } from "../../tests/e2e/support/program";
import { waitFor } from "../../tests/e2e/support/wait";
import { memoryInUse } from "./measure";

export interface Launch {
  time: number;
  memory: number;
}

export async function launch(home: Home, name: string, ready: (program: Program) => Promise<unknown>): Promise<Launch> {
  const start = performance.now();
  const program = new Program(home, built(name));
  await ready(program);
  const time = performance.now() - start;
  await sleep(1000); // Memory is compared once the first paint is through.
  const memory = memoryInUse(program.processes());
  await program.kill();
  return { time, memory };
}

export function launchEmptyWindow(home: Home): Promise<Launch> {
  return launch(home, "empty-window", (program) => once(program.lines, "line"));
}

/** Up to the page's `ui_ready`, which shows from outside by removing a leftover bundle. */
export function launchProduct(home: Home): Promise<Launch> {
  const leftover = home.write(join(home.dataFolder, "ui/1.tmp"), "");
  return launch(home, "vorlane", () => waitFor("ui_ready", () => !existsSync(leftover), { interval: 2 }));
}
