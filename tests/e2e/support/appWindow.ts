import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import type { Home } from "./home";
import { built, isRunning } from "./program";
import type { StandIn } from "./standIn";
import { waitFor } from "./wait";
import { WebDriver } from "./webDriver";

const elementKey = "element-6066-11e4-a52e-4f735466cecf";
type ElementReference = Record<typeof elementKey, string>;

const pathOf = (element: unknown) => `/element/${(element as ElementReference)[elementKey]}`;

/** The real window, driven as a user would. Elements are named by a CSS selector and, if need be, a text inside. */
export class AppWindow {
  /** What the application asked of the desktop, as "restart" or "open https://example.com". */
  readonly desktopActions: string[] = [];
  /** The page port of each start, of which a restart makes another. */
  readonly ports: number[] = [];

  private constructor(readonly driver: WebDriver) {
    driver.lines.on("line", (text) => {
      const line = text.startsWith("{") ? JSON.parse(text) : {};
      if (line.ready) this.ports.push(line.ready.port);
      if (line.desktop) this.desktopActions.push(`${line.desktop} ${line.target ?? ""}`.trim());
    });
  }

  /** For the dark theme, set GTK_THEME to "Adwaita:dark" in the home's environment. */
  static async open(
    home: Home,
    outside: StandIn,
    args: string[] = [],
    program = built("vorlane-harness"),
  ): Promise<AppWindow> {
    const app = new AppWindow(await WebDriver.start(home));
    try {
      await app.driver.startSession(program, ["--window", "--outside", outside.address(), ...args]);
      await app.until(() => "__VORLANE__" in window && document.readyState === "complete");
    } catch (cause) {
      await app.kill();
      throw new Error(`The window did not open: ${app.driver.errors}`, { cause });
    }
    return app;
  }

  /** Runs the function in the page, so it can use nothing from around it. It may be asynchronous. */
  run<Args extends unknown[], Value>(script: (...args: Args) => Value, ...args: Args): Promise<Awaited<Value>> {
    // tsx, which runs the benchmarks, wraps inner functions in calls of `__name`.
    const source = `const __name = (value) => value; return (${script}).apply(null, arguments)`;
    return this.driver.send("POST", "/execute/sync", { script: source, args });
  }

  /** Waits for the function, run in the page, to answer something truthy. */
  until<Args extends unknown[], Value>(script: (...args: Args) => Value, ...args: Args) {
    return waitFor<NonNullable<Awaited<Value>>>(
      `${script} ${JSON.stringify(args)}`,
      async () => (await this.run(script, ...args)) ?? undefined,
    );
  }

  /** Calls a command from the page. */
  async invoke<Answer = unknown>(name: string, args: object = {}): Promise<Answer> {
    const outcome = await this.run(
      (command, values) =>
        window.__VORLANE__.invoke<Answer>(command, values).then(
          (answer) => ({ answer }),
          (rejection: string) => ({ rejection }),
        ),
      name,
      args,
    );
    if ("rejection" in outcome) throw new Error(outcome.rejection);
    return outcome.answer;
  }

  /** Waits for the element to be on screen, and answers the driver's path to it. */
  async find(selector: string, text = ""): Promise<string> {
    return pathOf(await this.until(firstShown, selector, text));
  }

  texts(selector: string): Promise<string[]> {
    return this.run(
      (all) => [...document.querySelectorAll(all)].map((each) => each.textContent?.trim() ?? ""),
      selector,
    );
  }

  /** Tries again while the element is covered, moving or being replaced. */
  async click(selector: string, text = ""): Promise<void> {
    await waitFor(`a click on ${selector} ${text}`, async () => {
      const element = await this.until(firstShown, selector, text);
      try {
        await this.driver.send("POST", `${pathOf(element)}/click`, {});
      } catch (failure) {
        // The driver scrolls neither inside a dialog nor out from under a floating bar.
        await this.run((missed) => missed.scrollIntoView({ block: "center" }), element);
        throw failure;
      }
      return true;
    });
  }

  /** Picks an entry of a drop-down, whose options are never on screen for the driver. */
  async choose(selector: string, text: string): Promise<void> {
    const option = await this.until(
      (select, wanted) =>
        [...document.querySelectorAll(`${select}:enabled option`)].find((each) => each.textContent?.includes(wanted)),
      selector,
      text,
    );
    await this.driver.send("POST", `${pathOf(option)}/click`, {});
  }

  async type(selector: string, text: string): Promise<void> {
    await this.driver.send("POST", `${await this.find(selector)}/value`, { text });
  }

  /** Gives a file field, hidden or not, the file that the user would pick in the system's dialog. */
  async chooseFile(selector: string, path: string): Promise<void> {
    const found = await this.until((field) => document.querySelector(field), selector);
    await this.driver.send("POST", `${pathOf(found)}/value`, { text: path });
  }

  /** Real key presses through the window system, such as "ctrl+comma" or "Return". */
  press(...keys: string[]): void {
    xdotool("windowactivate", "--sync", this.nativeWindow(), "key", "--clearmodifiers", ...keys);
  }

  /** Drags the mouse from the top left corner of one element to the bottom right corner of another. */
  async dragAcross(first: string, last: string): Promise<void> {
    const corner = async (selector: string, which: 0 | 1) => {
      const { x, y, width, height } = await this.driver.send<DOMRect>("GET", `${await this.find(selector)}/rect`);
      return {
        type: "pointerMove",
        x: Math.round(x + 1 + which * (width - 2)),
        y: Math.round(y + 2 + which * (height - 4)),
      };
    };
    const actions = [
      await corner(first, 0),
      { type: "pointerDown", button: 0 },
      await corner(last, 1),
      { type: "pointerUp", button: 0 },
    ];
    await this.driver.send("POST", "/actions", { actions: [{ type: "pointer", id: "mouse", actions }] });
  }

  resize(width: number, height: number): void {
    xdotool("windowsize", "--sync", this.nativeWindow(), String(width), String(height));
  }

  /** The page as it is on screen, as a PNG file. */
  async screenshot(file: string): Promise<void> {
    // The view is captured when it next draws, and a page that stands still never draws again. A dot in the corner, all
    // but transparent, makes it draw until the picture is taken.
    const [timer, dot] = await this.run(() => {
      const stir = document.documentElement.appendChild(document.createElement("div"));
      stir.style.cssText = "position: fixed; top: 0; left: 0; width: 1px; height: 1px; pointer-events: none";
      const faint = "rgb(0 0 0 / 0.4%)";
      const blink = () => {
        stir.style.background = stir.style.background ? "" : faint;
      };
      return [setInterval(blink, 50), stir] as const;
    });
    try {
      writeFileSync(file, await this.driver.send<string>("GET", "/screenshot"), "base64");
    } finally {
      await this.run(
        (stopping, stir) => {
          clearInterval(stopping);
          stir.remove();
        },
        timer,
        dot,
      );
    }
  }

  /** Closes the window as a user would, which lets the page save, and waits for the process to end. */
  async close(): Promise<void> {
    const process = this.process();
    this.press("alt+F4");
    await waitFor("the application to end", () => !isRunning(process));
    await this.kill();
  }

  /**
   * Asks the application to end, as a logout or a `kill` would, or as a terminal does: to its whole process group,
   * the page's process among them. Waits for it to end.
   */
  terminate(signal: NodeJS.Signals, reaching: "application" | "terminal"): Promise<void> {
    return this.endBy((application) =>
      process.kill(reaching === "terminal" ? -groupOf(application) : application, signal),
    );
  }

  /** Runs what is to end the application, which gets its process, and waits for it to end. */
  async endBy(cause: (application: number) => unknown): Promise<void> {
    const application = this.process();
    await cause(application);
    await waitFor("the application to end", () => !isRunning(application));
    await this.kill();
  }

  kill(): Promise<void> {
    return this.driver.kill();
  }

  nativeWindow(): string {
    return xdotool(
      "search",
      "--sync",
      "--all",
      "--onlyvisible",
      "--pid",
      String(this.process()),
      "--name",
      "^Vorlane$",
    );
  }

  private process(): number {
    const [, harness] = this.driver.processes();
    if (harness === undefined) throw new Error("The application has ended");
    return harness;
  }
}

function groupOf(process: number): number {
  // The command, in brackets, can hold spaces; the group is the third field after it.
  const [, fields = ""] = readFileSync(`/proc/${process}/stat`, "utf8").split(") ");
  return Number(fields.split(" ")[2]);
}

export function xdotool(...words: string[]): string {
  return execFileSync("xdotool", words, { encoding: "utf8", timeout: 30_000 }).trim();
}

function firstShown(selector: string, text: string): Element | undefined {
  return [...document.querySelectorAll(selector)].find(
    (element) => element.getClientRects().length > 0 && (element.textContent ?? "").includes(text),
  );
}
