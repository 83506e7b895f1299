import { execFileSync } from "node:child_process";
import { createServer, type Server } from "node:net";
import { expect } from "vitest";
import { servePodcast } from "./services/podcast";
import { xdotool } from "./support/appWindow";
import { test } from "./support/fixtures";
import { Harness } from "./support/harness";
import type { Home } from "./support/home";
import { built, Program } from "./support/program";
import type { StandIn } from "./support/standIn";
import { waitFor } from "./support/wait";

test("the harness answers every line, and ends with its input", ({ home }) => {
  const input = [
    '{"id":1,"command":"set_menu_labels","args":{"labels":["Settings…"]}}',
    '{"id":"two","command":"nothing"}',
    "[".repeat(100_000),
    '{"id":4,"command":"has_api_key","args":{"provider":"p"}}',
  ].join("\n");
  const output = execFileSync(built("vorlane-harness"), { input, env: home.environment, encoding: "utf8" });
  expect(output.trim().split("\n")).toEqual([
    expect.stringMatching(/^{"ready":{"port":143\d\d}}$/),
    '{"desktop":"menu-label","target":"Settings…","labels":["Settings…"]}',
    '{"id":1,"ok":null}',
    '{"id":"two","error":"Command nothing not found"}',
    '{"id":null,"error":"JSON is nested deeper than 128 levels"}',
    '{"id":4,"ok":false}',
  ]);
});

test.for([
  ["at the end of its input", (app: Harness) => app.stop()],
  ...(["SIGTERM", "SIGINT", "SIGHUP"] as const).map(
    (signal) => [`on ${signal}`, (app: Harness) => app.terminate(signal)] as const,
  ),
] as const)(
  "the database file alone holds the library once the harness has ended %s",
  async ([, end], { outside, startHarness, home }) => {
    const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Talk" }] });
    const app = await startHarness();
    await app.call("add_subscription", { input: feed });
    expect(await end(app)).toBe(0);
    expect(home.queryDatabaseFile("SELECT title FROM shows WHERE kind != 'single'")).toBe("Radio");
  },
);

test("a second instance takes the next port and shares the database", async ({ home }) => {
  const first = await Harness.start(home);
  const second = await Harness.start(home);
  await first.call("set_settings", { settings: { from: "first" } });
  expect(await second.call("get_settings")).toEqual({ from: "first" });
  await Promise.all([first.stop(), second.stop()]);
  expect(second.port).toBeGreaterThan(first.port);
  await expect
    .poll(() => second.errors)
    .toBe(`Vorlane: port 14327 is taken by another program; using ${second.port}\n`);
});

test("without a display the product says so in one line", async ({ home }) => {
  home.environment.DISPLAY = undefined;
  const product = new Program(home, built("vorlane"));
  expect(await product.exited).toBe(1);
  await expect.poll(() => product.errors).toMatch(/^Vorlane: there is no display[^\n]*\n$/);
});

test("with every page port taken, the product says why in a dialog, and fails once it is closed", async ({ home }) => {
  const holders = await Promise.all(Array.from({ length: 20 }, (_, offset) => holdPort(14327 + offset)));
  try {
    const product = new Program(home, built("vorlane"));
    const search = ["search", "--all", "--onlyvisible", "--pid", String(product.child.pid), "--name", "^Vorlane$"];
    const dialog = await waitFor("the dialog", () => ifShown(() => xdotool(...search)));
    expect(product.errors).toBe("Vorlane: 端口 14327 到 14346 都被其他程序占用，界面无法打开\n");
    xdotool("windowactivate", "--sync", dialog, "key", "Return");
    expect(await product.exited).toBe(1);
  } finally {
    for (const holder of holders) holder?.close();
  }
});

/** The product cannot be driven, so it gets a page that stores a key and reports what it saw. */
async function storeKeyInProduct(home: Home, outside: StandIn, command: string, args: string[] = []) {
  home.plantPage(`<script type="module">
    const had = await __VORLANE__.invoke("has_api_key", { provider: "p" });
    const failure = await __VORLANE__.invoke("set_api_key", { provider: "p", key: "sk-secret" }).catch((text) => text);
    fetch("${outside.address("/report")}", { method: "POST", mode: "no-cors", body: JSON.stringify({ had, failure }) });
  </script>`);
  const product = new Program(home, command, args);
  try {
    return JSON.parse((await waitFor("the page's report", () => outside.requests.pop())).body.toString());
  } finally {
    await product.kill();
  }
}

test("a key survives a restart in a real keyring, and is never stored without one", async ({ home, outside }) => {
  expect(await storeKeyInProduct(home, outside, built("vorlane"))).toEqual({
    had: false,
    failure: expect.stringContaining("无法使用系统密钥环："),
  });

  const session = `
    printf test | gnome-keyring-daemon --foreground --unlock --components=secrets &
    until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
      string:org.freedesktop.secrets; do sleep 0.1; done
    exec "$0"`;
  const withKeyring = () =>
    storeKeyInProduct(home, outside, "dbus-run-session", ["sh", "-c", session, built("vorlane")]);
  expect(await withKeyring()).toEqual({ had: false, failure: null });
  expect(await withKeyring()).toEqual({ had: true, failure: null });
  expect(
    await new Program(home, "grep", ["-r", "sk-secret", "--exclude=index.html", "--exclude-dir=.cache", "."]).exited,
  ).toBe(1);
});

/** Listens on the port, unless another program already does, which takes it all the same. */
function holdPort(port: number): Promise<Server | undefined> {
  const server = createServer();
  return new Promise((resolve) => {
    server.once("listening", () => resolve(server)).once("error", () => resolve(undefined));
    server.listen(port, "127.0.0.1");
  });
}

function ifShown(search: () => string): string | undefined {
  try {
    return search();
  } catch {
    return undefined;
  }
}
