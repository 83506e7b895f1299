import { test as plainTest } from "vitest";
import { AppWindow } from "./appWindow";
import { Home } from "./home";
import { StandIn } from "./standIn";

interface Fixtures {
  home: Home;
  outside: StandIn;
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
