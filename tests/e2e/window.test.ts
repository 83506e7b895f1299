import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { servePodcast } from "./services/podcast";
import { type AppWindow, xdotool } from "./support/appWindow";
import { type Display, ownDisplay } from "./support/display";
import { test } from "./support/fixtures";
import { Harness } from "./support/harness";
import { prepareLibrary } from "./support/library";
import { writeTone } from "./support/media";
import { built, Program } from "./support/program";
import { playsBeyond } from "./support/talk";
import { waitFor } from "./support/wait";
import { freePort } from "./support/webDriver";

const recordsEvents = `<script>
  for (const name of ["open-settings", "window-focus"]) {
    __VORLANE__.listen(name, (payload) => document.body.append(name + " " + payload + ";"))
      .then((stop) => (window[name] = stop));
  }
</script><body></body>`;

test("the embedded page starts and reports that it is ready", async ({ home, openWindow }) => {
  const leftover = home.write(join(home.dataFolder, "ui/1.tmp"), "");
  const app = await openWindow();
  await app.find("#root > *");
  await expect.poll(() => existsSync(leftover)).toBe(false);
});

test("commands answer, and refusals arrive as plain text", async ({ home, openWindow }) => {
  home.plantPage("");
  const app = await openWindow();
  await app.run(() => window.__VORLANE__.invoke("set_blob", { episodeId: "e", kind: "k", data: `\0"沃${"😀"[0]}` }));
  expect(await app.invoke("get_blob", { episodeId: "e", kind: "k" })).toBe('\0"沃\uFFFD');
  expect(await app.invoke("has_api_key", { provider: "p" })).toBe(false);
  expect(await app.invoke("plugin:app|version")).toBe("0.2.8");
  expect(await app.run(() => window.__VORLANE__.invoke("plugin:process|exit").catch((text) => text))).toBe(
    "Command plugin:process|exit not allowed by ACL",
  );
  await expect(app.invoke("cancel_job")).rejects.toThrow("command cancel_job missing required key id");
});

test("Ctrl+comma reaches the page's listeners, also in full screen", async ({ home, openWindow }) => {
  home.plantPage(recordsEvents);
  const app = await openWindow();
  await app.until(() => "window-focus" in window);
  app.press("ctrl+comma");
  await app.find("body", "open-settings null;");

  await app.invoke("plugin:window|set_fullscreen", { label: "main", value: true });
  await app.until(() => innerHeight === screen.height);
  await app.run(() => document.body.replaceChildren());
  app.press("ctrl+comma");
  await app.find("body", "open-settings null;");

  xdotool("windowminimize", app.nativeWindow());
  await app.until(() => document.body.textContent?.includes("window-focus false;"));
});

test("a foreign frame cannot call, and the top frame cannot leave", async ({ home, outside, openWindow }) => {
  const intruder = `<script>
    const call = JSON.stringify({ name: "set_blob", args: { episodeId: "e", kind: "k", data: "taken" } });
    webkit.messageHandlers.vorlane.postMessage("0".repeat(32) + call)
      .catch((failure) => top.postMessage(typeof __VORLANE__ + ": " + failure.message, "*"));
  </script>`;
  outside.serve("/intruder", intruder, "text/html");
  home.plantPage(`<body><script>onmessage = ({ data }) => document.body.append(data)</script>
    <iframe src="${outside.address("/intruder")}"></iframe><a target="_blank" href="https://a.example/">link</a>`);
  const app = await openWindow();
  await app.find("body", "undefined: The call does not carry the key");
  expect(await app.invoke("get_blob", { episodeId: "e", kind: "k" })).toBeNull();

  await app.run((address) => {
    document.title = "never reloaded";
    location.href = address;
  }, outside.address("/intruder?top"));
  await expect.poll(() => outside.requests.some(({ url }) => url.search === "?top")).toBe(true);
  await app.click("a");
  await expect.poll(() => app.desktopActions).toEqual(["open https://a.example/"]);
  expect(await app.run(() => document.title)).toBe("never reloaded");

  await app.run(() => location.assign("about:blank"));
  await app.until(() => location.hostname === "localhost" && document.title === "");
});

test("an offline copy plays and seeks, while the database is out of reach", async ({ home, openWindow }) => {
  home.plantPage("<audio></audio>");
  const copy = writeTone(join(home.dataFolder, "downloads/episode.m4a"), 120);
  const app = await openWindow();
  await app.run(async (path) => {
    const audio = document.querySelector("audio") as HTMLAudioElement;
    audio.src = window.__VORLANE__.fileAddress(path);
    await audio.play();
    audio.currentTime = 100;
  }, copy);
  await app.until(() => (document.querySelector("audio") as HTMLAudioElement).currentTime > 100.3);

  const database = join(home.dataFolder, "vorlane.db");
  expect(await app.run(async (path) => (await fetch(window.__VORLANE__.fileAddress(path))).status, database)).toBe(403);
});

test("a drag region moves the window", async ({ home, openWindow }) => {
  home.plantPage('<div data-drag-region style="height: 90vh"></div>');
  const app = await openWindow();
  const id = app.nativeWindow();
  const before = xdotool("getwindowgeometry", id);
  xdotool("windowactivate", "--sync", id, "mousemove", "--window", id, "300", "300", "mousedown", "1");
  try {
    await expect.poll(() => xdotool("mousemove_relative", "1", "0", "getwindowgeometry", id)).not.toBe(before);
  } finally {
    xdotool("mouseup", "1");
  }
});

test("closing and restarting both let the page save first", async ({ home, openWindow }) => {
  home.plantPage(`<script>
    const key = { episodeId: "e", kind: "closings" };
    __VORLANE__.invoke("get_blob", key).then((earlier) => {
      addEventListener("beforeunload", () => void __VORLANE__.invoke("set_blob", { ...key, data: (earlier ?? "") + "x" }));
      document.title = "armed";
    });
  </script>`);
  const first = await openWindow();
  await first.until(() => document.title === "armed");
  await first.close();

  const second = await openWindow();
  await second.until(() => document.title === "armed");
  await second.run(() => void setTimeout(() => window.__VORLANE__.invoke("plugin:process|restart"), 100));
  await expect.poll(() => second.ports).toEqual([first.ports[0], first.ports[0]]);

  const harness = await Harness.start(home);
  expect(await harness.call("get_blob", { episodeId: "e", kind: "closings" })).toMatch(/^xx/);
  await harness.stop();
});

test.for([
  ["SIGTERM", (app: AppWindow) => app.terminate("SIGTERM", "application"), false],
  ["a terminal's Ctrl+C, which ends the page too", (app: AppWindow) => app.terminate("SIGINT", "terminal"), false],
  [
    "the loss of the display, as at a logout",
    (app: AppWindow, display?: Display) => app.endBy(() => display?.end()),
    true,
  ],
] as const)(
  "after %s, the playing episode's place and the library are in the database file alone",
  async ([, end, ofItsOwn], { home, outside, openWindow }) => {
    const display = ofItsOwn ? await ownDisplay() : undefined;
    if (display) Object.assign(home.environment, { DISPLAY: display.name, XAUTHORITY: undefined });
    const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Talk", seconds: 600 }] });
    await prepareLibrary(home, outside, [feed]);
    const app = await openWindow();
    await app.click(".episode-card-body", "Talk");
    await app.click(".ep-play");
    // Too little for the saving that goes on during playback.
    await playsBeyond(app, 4);
    const heard = await app.run(() => document.querySelector("audio")?.currentTime ?? 0);
    await end(app, display);

    const stored = home.queryDatabaseFile(
      "SELECT s.title, e.progress FROM episodes e JOIN shows s ON s.id = e.show_id",
    );
    const [show, progress] = stored.split("|");
    expect(show).toBe("Radio");
    // The page reports the position a little later than the player reaches it, and notes it every second.
    expect(Number(progress)).toBeGreaterThan(heard - 2);
  },
);

test.for([
  ["a close while the page hangs", "hang", (app: AppWindow) => app.close()],
  ["SIGTERM while the page hangs", "hang", (app: AppWindow) => app.terminate("SIGTERM", "application")],
  ["a terminal's Ctrl+C, which ends the page too", "", (app: AppWindow) => app.terminate("SIGINT", "terminal")],
] as const)(
  "the application ends on %s, and leaves the library in the database file alone",
  async ([, hang, end], { home, openWindow }) => {
    home.plantPage(`<script>
      addEventListener("beforeunload", () => void __VORLANE__.invoke("set_blob", { episodeId: "e", kind: "k", data: "" }));
    </script>`);
    const app = await openWindow();
    await app.invoke("set_blob", { episodeId: "e", kind: "k", data: "kept" });
    if (hang) {
      const page = app.driver.pageProcess() ?? Number.NaN;
      process.kill(page, "SIGSTOP");
      await waitFor("the page to stop", () => /^State:\tT/m.test(readFileSync(`/proc/${page}/status`, "utf8")));
    }
    await end(app);
    expect(home.queryDatabaseFile("SELECT data FROM blobs WHERE kind = 'k'")).toBe("kept");
  },
);

test("the page gets the whole first size and the least size, below the menu bar", async ({ home, openWindow }) => {
  home.plantPage("");
  const app = await openWindow();
  const size = () => app.run(() => `${innerWidth}×${innerHeight}`);
  await expect.poll(size).toBe("1360×880");
  app.resize(600, 400);
  await expect.poll(size).toBe("980×640");
});

test("a page whose process dies comes back three times a minute, and then the window says why", async ({
  home,
  outside,
}) => {
  await prepareLibrary(home, outside, [], { uiLang: "ja" });
  // A driver's session would end with the page's process. WebKit's own inspector lists the page by its title.
  const inspector = `127.0.0.1:${await freePort()}`;
  home.environment.WEBKIT_INSPECTOR_HTTP_SERVER = inspector;
  const app = new Program(home, built("vorlane-harness"), ["--window", "--outside", outside.address()]);
  const labels: string[][] = [];
  app.lines.on("line", (line) => labels.push(JSON.parse(line).labels ?? []));
  try {
    await expect
      .poll(() => labels.at(-1)?.slice(0, 5))
      .toEqual(["設定…", "ファイル", "ウィンドウを閉じる", "終了", "編集"]);
    const killPage = async () => {
      const page = await waitFor("the page's process", () => app.pageProcess());
      process.kill(page, "SIGKILL");
      await waitFor("a new page process", () => ![undefined, page].includes(app.pageProcess()));
    };
    const loads = () => labels.filter((each) => each.length > 0).length;
    const japanese = labels.at(-1);
    for (const load of [2, 3, 4]) {
      await killPage();
      await expect.poll(loads).toBe(load);
    }
    await killPage();
    const targets = await waitFor("the notice", async () => {
      const list = await (await fetch(`http://${inspector}/`)).text();
      return list.includes("クラッシュ") && list;
    });
    expect(targets).toContain(
      "ページが続けて予期せず終了したため、再読み込みを止めました。 ページのプロセスがクラッシュしました。",
    );
    // Each load found the stored language again.
    expect(labels.filter((each) => each.length > 0)).toEqual(Array(4).fill(japanese));
  } finally {
    await app.kill();
  }
});

test("the native menu reads the interface language", async ({ home, outside }) => {
  await prepareLibrary(home, outside, [], { uiLang: "ja" });
  // Read as a screen reader reads it, over an accessibility bus of the test's own.
  delete home.environment.NO_AT_BRIDGE;
  const reader = join(import.meta.dirname, "support/menuItems.py");
  const window = built("vorlane-harness");
  const session = '"$0" --window --outside "$1" & exec python3 "$2" $!';
  const app = new Program(home, "dbus-run-session", ["sh", "-c", session, window, outside.address(), reader]);
  const menus: string[][] = [];
  app.lines.on("line", (line) => {
    if (line.startsWith('{"menu"')) menus.push(JSON.parse(line).menu);
  });
  try {
    await expect
      .poll(() => menus.at(-1), { timeout: 30_000 })
      .toEqual([
        ...["ファイル", "ウィンドウを閉じる", "設定…", "終了"],
        ...["編集", "切り取り", "コピー", "貼り付け", "すべて選択"],
        ...["ウィンドウ", "最小化", "最大化", "ウィンドウを閉じる"],
        ...["ヘルプ", "情報"],
      ]);
  } finally {
    await app.kill();
  }
});
