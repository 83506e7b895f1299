import { homedir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Home } from "../../tests/e2e/support/home";
import { isRunning } from "../../tests/e2e/support/program";
import { StandIn } from "../../tests/e2e/support/standIn";
import { openDemo } from "./demo";

let interrupted = false;
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
  process.on(signal, () => {
    interrupted = true;
  });
}

const home = new Home();
const outside = await StandIn.start();
// The throw-away home hides the user's screen and sound server, and the demo is to be seen and heard.
const { XAUTHORITY, PULSE_SERVER, XDG_RUNTIME_DIR } = process.env;
home.environment.XAUTHORITY = XAUTHORITY ?? join(homedir(), ".Xauthority");
home.environment.PULSE_SERVER = PULSE_SERVER ?? (XDG_RUNTIME_DIR && `unix:${XDG_RUNTIME_DIR}/pulse/native`);

try {
  const app = await openDemo(home, outside);
  console.log("Open the episode, play it and ask about it. The answers are prepared ones. Close the window to finish.");
  const [, application] = app.driver.processes();
  while (!interrupted && application && isRunning(application)) await sleep(250);
  await app.kill();
} finally {
  await outside.close();
  home.remove();
}
