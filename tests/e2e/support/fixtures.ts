import { createHash, randomBytes } from "node:crypto";
import { test as plainTest } from "vitest";
import { AppWindow } from "./appWindow";
import { Harness } from "./harness";
import { Home } from "./home";
import { StandIn } from "./standIn";

export interface Fixtures {
  home: Home;
  outside: StandIn;
  /** Starts the harness on `home` and `outside`, with further options. */
  startHarness: (args?: string[], launcher?: string[]) => Promise<Harness>;
  /** From 0 up to 1. A failed test prints its seed, which the variable SEED brings back. */
  random: () => number;
  /** Opens the real window on `home` and `outside`, with further options for the harness. */
  openWindow: (args?: string[], program?: string) => Promise<AppWindow>;
}

/** A test whose fixtures are made on demand and clean up after themselves. */
export const test = plainTest.extend<Fixtures>({
  home: async ({ task: _ }, use) => {
    const home = new Home();
    await use(home);
    home.remove();
  },
  outside: async ({ task: _ }, use) => {
    const outside = await StandIn.start();
    await use(outside);
    await outside.close();
  },
  startHarness: async ({ home, outside }, use) => {
    const started: Harness[] = [];
    await use(async (args = [], launcher) => {
      const app = await Harness.start(home, ["--outside", outside.address(), ...args], launcher);
      started.push(app);
      return app;
    });
    const running = started.filter(({ child }) => child.exitCode === null && child.signalCode === null);
    await Promise.all(running.map((app) => app.kill()));
  },
  random: async ({ onTestFailed }, use) => {
    const seed = process.env.SEED ?? randomBytes(4).toString("hex");
    onTestFailed(() => console.error(`SEED=${seed}`));
    let draws = 0;
    await use(() => createHash("sha256").update(`${seed} ${draws++}`).digest().readUInt32BE() / 2 ** 32);
  },
  openWindow: async ({ home, outside }, use) => {
    const opened: AppWindow[] = [];
    await use(async (args, program) => {
      const app = await AppWindow.open(home, outside, args, program);
      opened.push(app);
      return app;
    });
    await Promise.all(opened.map((app) => app.kill()));
  },
});
