import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect } from "vitest";
import { LanguageModel } from "./services/languageModel";
import { AgentTool } from "./support/agentTool";
import { Disk } from "./support/disk";
import { test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";
import { Maker } from "./support/maker";
import { built } from "./support/program";
import { openTalk, playsBeyond, prepareTalk } from "./support/talk";
import { plantToneModel } from "./support/toneModel";
import { waitFor } from "./support/wait";

test("a rebound shortcut works, after a restart too, and its former key does not", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const app = await openWindow();
  await app.find(".sidebar");
  app.press("ctrl+slash");
  await app.click("button", "修改快捷键…");
  await app.click(".expanding-row", "快捷键");

  async function record(key: string) {
    await app.click("[data-action=toggleSidebar] .shortcut-key", "Ctrl+B");
    await app.find(".recording");
    app.press(key);
    await app.until(() => !document.querySelector(".recording"));
  }
  await record("Escape");
  await record("ctrl+z");
  await app.find(".shortcut-conflict", "Ctrl+Z 是系统快捷键");
  await record("m");
  await app.click(".shortcut-conflict button", "改给这里用");
  await record("BackSpace");
  expect(await app.texts("[data-action=toggleSidebar] .shortcut-key, [data-action=mute] .shortcut-key")).toEqual(["M"]);
  await app.close();

  const restarted = await openWindow();
  await restarted.find(".sidebar");
  // Were both keys bound, the second would undo the first.
  restarted.press("ctrl+b", "m", "ctrl+l", "m");
  await restarted.until(() => document.querySelector<HTMLInputElement>(".top-bar input")?.value === "m");
  await restarted.find(".side-collapsed");
});

test("settings that cannot be read are kept in a file that the listener is told of, past the page's next save", async ({
  home,
  startHarness,
  openWindow,
}) => {
  await (await startHarness()).stop();
  const damaged = '{"onboarded":true,"proxy":"http://127.0.0.1:7890","chatPrompt":"用中文回答';
  execFileSync("sqlite3", [join(home.dataFolder, "vorlane.db"), `INSERT INTO settings VALUES('app', '${damaged}')`]);

  const app = await openWindow();
  await app.find(".toast", "unreadable-settings-");
  const [notice = ""] = await app.texts(".toast");
  const kept = /\/\S+\.txt/.exec(notice)?.[0] ?? "";
  expect(dirname(kept)).toBe(home.dataFolder);
  // From its defaults, the page saves that the first start is done.
  await expect.poll(() => app.invoke("get_settings")).toMatchObject({ onboarded: true });
  expect(readFileSync(kept, "utf8")).toBe(damaged);
  expect(await app.invoke("unreadable_settings")).toBeNull();
});

test("settings that cannot be read and find no room to be kept stop the start, and stay stored", async ({
  home,
  startHarness,
}) => {
  const disk = await Disk.mount(home);
  try {
    const start = () => startHarness([], disk.launcher);
    await (await start()).stop();
    const damaged = '{"proxy":"http://127.0.0.1:7890"';
    const insert = `INSERT INTO settings VALUES('app', '${damaged}')`;
    execFileSync("env", [...disk.launcher, "sqlite3", join(home.dataFolder, "vorlane.db"), insert]);

    disk.fill(0);
    // Whether the copy or the database's own files find no room first, the start says that the disk is full.
    await expect(start()).rejects.toThrow("磁盘已满，请腾出一些空间后再试");
    disk.makeRoom();
    const app = await start();
    const kept = await app.call<string>("unreadable_settings");
    expect(readFileSync(disk.reach(kept), "utf8")).toBe(damaged);
  } finally {
    await disk.kill();
  }
});

test("the general settings export, clear, refuse a bad proxy and change the language", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  home.write("Downloads/.keep", "");
  home.write(".config/user-dirs.dirs", 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const leftover = home.write(join(home.dataFolder, "work/old/audio16k.wav"), "sound");
  const app = await openWindow();
  await app.click(".sidebar-item", "设置");
  await app.click(".settings-navigation button", "通用");

  await app.click("button", "导出 OPML");
  await app.find(".toast", "已导出到「下载」");
  const revealed = await waitFor("the file to be revealed", () =>
    app.desktopActions.find((action) => action.startsWith("reveal ")),
  );
  expect(readFileSync(revealed.replace("reveal ", ""), "utf8")).toContain("Radio");

  await app.type("[aria-label=代理]", "://");
  await app.click(".setting-row button", "保存");
  await app.find(".toast", "代理地址无效");

  await app.click(".expanding-row", "存储");
  await app.click("button", "清理");
  await expect.poll(() => app.texts(".storage-size")).toHaveLength(3);
  expect(existsSync(leftover)).toBe(false);

  await app.type("[aria-label=界面语言]", "E");
  await app.find(".settings-navigation", "General");
  await expect.poll(() => app.invoke("get_settings")).toMatchObject({ uiLang: "en", proxy: "" });
});

test("recognition models are downloaded, cancelled, chosen and deleted", async ({ home, outside, openWindow }) => {
  await prepareLibrary(home, outside, []);
  plantToneModel(home);
  outside.on("/cstr/qwen3-asr-0.6b-GGUF/resolve/main/qwen3-asr-0.6b-q8_0.gguf", (_, response) => {
    response.writeHead(200, { "Content-Length": 2 ** 30 });
    const trickle = setInterval(() => response.write(Buffer.alloc(2 ** 20)), 50);
    response.on("close", () => clearInterval(trickle));
  });
  const app = await openWindow();
  await app.click(".sidebar-item", "设置");
  await app.click(".local-model button", "下载");
  await app.until(() => /[1-9]\d?%/.test(document.querySelector(".local-model")?.textContent ?? ""));
  await app.click(".local-model button", "取消");
  await app.find(".local-model button:enabled", "下载");

  await app.click(".disclosure", "其他模型");
  await app.click(".local-model label", "Whisper Base");
  await expect.poll(() => app.invoke("get_settings")).toMatchObject({ asrModel: "base" });
  await app.click("[title=删除模型]");
  await app.find(".local-model:has(:checked) .button", "下载");
  expect(readdirSync(join(home.dataFolder, "models"))).not.toContain("ggml-base-q5_1.bin");
});

test("models that a provider lists or an agent reports can be chosen, and picked by keyboard", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  new LanguageModel(outside);
  home.write(".codex/auth.json", "{}");
  const tool = new AgentTool(home, "codex", { models: [{ id: "swift", name: "Swift" }] });
  const app = await openWindow(["--tools", tool.folder]);
  await openTalk(app, "问答");
  await app.click(".model-trigger", "Codex");
  await app.click(".menu-item", "添加或管理模型");
  await app.find(".model-summary", "已自动设为默认模型");
  await app.click("button", "读取 Codex 支持的模型");
  await app.click(".agent-model", "Swift");
  await app.click("button", "试一下");
  await app.find(".trial-success", "Hello there");

  await app.click(".provider-row", "DeepSeek");
  await app.type(".key-entry input", "key");
  await app.click(".disclosure", "高级设置");
  await app.click("button", "获取模型列表");
  await app.click(".chip", "deepseek-next");
  await app.click("button", "设为默认模型");
  await app.click(".modal-header button");

  await app.click(".model-trigger", "deepseek-next");
  await app.type(".model-picker input", "codex");
  app.press("Up", "Return");
  await expect
    .poll(() => app.invoke("get_settings"))
    .toMatchObject({ chatProvider: "cli-codex", chatModel: "swift", translateProvider: "deepseek" });
});

test("a new version is found, downloaded, and installed from its card", async ({ home, outside, openWindow }) => {
  await prepareLibrary(home, outside, []);
  const maker = new Maker(home, outside);
  const harness = built("vorlane-harness");
  const program = home.write("bin/vorlane", readFileSync(harness), 0o755);
  const release = Buffer.from(`#!/bin/sh\nexec '${harness}' "$@"\n`);
  maker.publishRelease("0.3.0", release);
  const app = await openWindow(maker.trusted, program);
  await app.click(".sidebar-item", "设置");
  await app.click(".settings-navigation button", "关于");
  // Unless the automatic check came first.
  await app.run(() => document.querySelector<HTMLElement>(".about-update button:not(.primary)")?.click());
  await app.find(".about-update", "Vorlane 0.3.0 已下载好");

  // The click outlives the page, so the driver must not wait for it.
  await app.find(".update-card button", "立即重启");
  await app.run(
    () => void setTimeout(() => document.querySelector<HTMLElement>(".update-card .primary")?.click(), 100),
  );
  await expect.poll(() => app.desktopActions).toContain("restart");
  expect(readFileSync(program).equals(release)).toBe(true);
});

test("the statistics show what was just played, and a model writes a portrait of it", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const model = new LanguageModel(outside, () => "**养蜂人**");
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "deepseek", key: "key" });
  await app.click(".sidebar-item", "收听统计");
  await app.click(".empty-state button", "去听一集");

  // The cards start at a minute: the player has to add the last two seconds of it.
  const [episode] = await app.invoke<{ id: string; showId: string }[]>("list_episodes");
  await app.invoke("log_listen", { episodeId: episode?.id, showId: episode?.showId, seconds: 58, translated: false });
  await openTalk(app, "字幕");
  await app.click(".ep-play");
  await playsBeyond(app, 5);
  app.press("k");
  await app.until(() => document.querySelector("audio")?.paused);

  await app.click(".sidebar-item", "收听统计");
  await app.find(".stats-total", "1 分钟");
  await app.find(".ranked-show", "Radio");
  await app.find(".heat-map [data-level='1']");
  expect(model.prompts).toEqual([]);
  await app.click("button", "生成我的收听画像");
  await app.find(".prose strong", "养蜂人");
  expect(model.prompts[0]?.messages[0]?.content).toContain("节目：Radio（1 分钟）\n单集标题：Talk（1 分钟）");
  await expect.poll(() => app.invoke("get_blob", { episodeId: "stats", kind: "portrait-month" })).toBe("**养蜂人**");
});

test("the about view leaves no word alone on a line in the narrowest window", async ({ home, outside, openWindow }) => {
  await prepareLibrary(home, outside, [], { uiLang: "ja" });
  const app = await openWindow();
  app.resize(600, 400);
  await app.click(".sidebar-item", "設定");
  await app.click(".settings-navigation button", "情報");
  await app.find(".about p", "とともに");
  const lastLines = () =>
    app.run(() =>
      [...document.querySelectorAll(".about p")].flatMap(({ firstChild: text }) => {
        if (!(text instanceof Text) || !text.data) return [];
        const range = document.createRange();
        const tops = [...text.data].map((_, index) => {
          range.setStart(text, index);
          range.setEnd(text, index + 1);
          return range.getBoundingClientRect().top;
        });
        const lastTop = Math.max(...tops);
        return [[...text.data].filter((_, index) => tops[index] === lastTop).join("")];
      }),
    );
  // Punctuation does not count: a line of one word and a full stop is the fault.
  await expect
    .poll(async () => (await lastLines()).filter((line) => line.replace(/[\p{P}\s]/gu, "").length < 4))
    .toEqual([]);
});
