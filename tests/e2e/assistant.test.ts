import { execFileSync, spawnSync } from "node:child_process";
import { join } from "node:path";
import { setTimeout } from "node:timers/promises";
import { expect } from "vitest";
import { deferred } from "../../pages/src/testing/deferred";
import { LanguageModel } from "./services/languageModel";
import { serveSynthesis } from "./services/synthesis";
import { AgentTool } from "./support/agentTool";
import { test } from "./support/fixtures";
import { ask, openTalk, playsBeyond, prepareTalk } from "./support/talk";

const key = "sk-known-only-to-the-keyring";

test("a key is saved, a streamed answer seeks the player, and the conversation is there after a restart", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const model = new LanguageModel(outside);
  const app = await openWindow();
  await openTalk(app, "问答");
  await app.click(".empty-state button", "连接模型");
  await app.type(".key-entry input", key);
  await app.click("button", "测试连接");
  await app.find(".trial-success", "可用 ✓ pong");
  await app.find(".key-saved");
  await app.click(".modal-header button");

  const rest = deferred<string>();
  model.reply = async function* () {
    yield "They **count** [5:00]";
    yield await rest.promise;
  };
  await ask(app, "What do bees do?");
  await app.click(".streaming .stamp", "5:00");
  await playsBeyond(app, 300);
  rest.resolve(", it seems.");
  await app.find(".message-actions", "DeepSeek · deepseek-flash");
  expect(model.prompts.at(-1)).toMatchObject({ key, system: expect.stringContaining("Bees can count.") });

  model.reply = async function* () {
    yield "Half";
    while (true) yield await setTimeout(50, " ");
  };
  await ask(app, "And wasps?");
  await app.find(".streaming", "Half");
  await app.click(".composer-send.stop");
  await app.find(".chat-answer", "（已停止）");
  await app.close();

  const restarted = await openWindow();
  await openTalk(restarted, "问答");
  await restarted.find(".chat-answer");
  expect(await restarted.texts(".chat-question > p, .chat-answer .prose")).toEqual([
    "What do bees do?",
    "They count 5:00, it seems.",
    "And wasps?",
    "Half（已停止）",
  ]);
  expect(spawnSync("grep", ["-r", key, home.path]).status).toBe(1);
});

test("the view follows a running answer, except while the user reads further up", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  new LanguageModel(outside, async function* () {
    while (true) yield await setTimeout(30, "- and more\n");
  });
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "deepseek", key });
  await openTalk(app, "问答");
  await ask(app, "Go on");
  const top = () => app.run(() => document.querySelector(".chat-scroller")?.scrollTop ?? 0);
  const height = () => app.run(() => document.querySelector(".chat-scroller")?.scrollHeight ?? 0);
  await expect.poll(top).toBeGreaterThan(300);

  await app.run(() => document.querySelector(".chat-scroller")?.scrollTo(0, 0));
  await expect.poll(height).toBeGreaterThan((await height()) + 100);
  expect(await top()).toBe(0);

  await app.click(".chat-to-bottom");
  await expect.poll(top).toBeGreaterThan(await height());
});

test("a question stays in the composer while it is being composed or cannot be sent", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const model = new LanguageModel(outside, ({ messages }) => `Re: ${messages.at(-1)?.content}`);
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "deepseek", key });
  await openTalk(app, "问答");
  await app.type(".composer textarea:enabled", "One");
  await app.run(() =>
    document.activeElement?.dispatchEvent(
      new KeyboardEvent("keydown", { key: "Enter", isComposing: true, bubbles: true }),
    ),
  );
  await app.invoke("set_api_key", { provider: "deepseek", key: "" });
  app.press("Return");
  await app.find(".chat-problem", "「DeepSeek」的 API Key");
  expect(model.prompts).toEqual([]);

  await app.invoke("set_api_key", { provider: "deepseek", key });
  app.press("Return");
  await app.click("[title=编辑后重新提问]:not(.answering *)");
  await ask(app, " more");
  await app.click("[title=重新回答]");
  await expect.poll(() => model.prompts).toHaveLength(3);

  await app.click("button", "新对话");
  await app.find(".chat-start");
  await app.click("[title=对话历史]");
  await app.click(".history-entry .menu-item", "One more");
  await app.click("[title=复制（带时间戳）]");
  await app.find(".toast", "已复制");
  await app.click(".composer textarea");
  app.press("ctrl+v");
  await expect.poll(() => app.run(() => document.querySelector("textarea")?.value)).toBe("Re: One more");
});

test("a logged-in agent is picked by itself, answers, and is still chosen after a restart", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const tool = new AgentTool(home, "claude", { answer: ["They count ", "[5:00]"] });
  const app = await openWindow(["--tools", tool.folder]);
  await openTalk(app, "问答");
  await app.find(".model-trigger", "Claude Code");
  await ask(app, "What do bees do?");
  await app.find(".message-actions", "Claude Code");
  await app.click(".stamp", "5:00");
  await playsBeyond(app, 300);
  expect(JSON.stringify(tool.received())).toContain("What do bees do?");
  await app.close();

  const restarted = await openWindow(["--tools", tool.folder]);
  await openTalk(restarted, "问答");
  await restarted.find(".chat-answer", "They count");
  await restarted.find(".model-trigger", "Claude Code");
});

const hostile = (address: string) => `
  <img src="${address}" onerror="document.title = 'ran'"><script>document.title = "ran"</script>
  <style>@import "${address}";</style><link rel="stylesheet" href="${address}"><iframe src="${address}"></iframe>
  <svg onload="document.title = 'ran'"><text>drawn</text></svg><video poster="${address}">film</video><form><p>form</p></form>`;

test("a shared guide is only text, and can be replaced by one's own", async ({ home, outside, openWindow }) => {
  await prepareTalk(home, outside);
  new LanguageModel(outside, () => "## Mine");
  outside.serve("/api/v1/guides", JSON.stringify({ text: `## Theirs${hostile(outside.address("/beacon"))}` }));
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "deepseek", key });
  await openTalk(app, "导读");
  await app.find(".guide-foot", "来自共享导读");
  expect(await app.texts(".guide .prose :not(p)")).toEqual(["Theirs"]);

  await app.click("button", "重新生成");
  await app.find(".guide h3", "Mine");
  await expect.poll(() => outside.requests.some(({ body }) => body.includes("## Mine"))).toBe(true);
});

test("a hostile article runs and loads nothing; what is left of it seeks, links and is read aloud", async ({
  home,
  outside,
  openWindow,
}) => {
  await prepareTalk(home, outside);
  const spoken = serveSynthesis(outside);
  const paragraph = "Bees can count. ".repeat(70).trim();
  const article = `${hostile(outside.address("/beacon"))}
    <div><h2 id="root" style="background: url(${outside.address("/beacon")})" onclick="document.title = 'ran'">Title</h2></div>
    <blockquote><p><span data-t="5:00">5:00</span>${paragraph}</p></blockquote>
    <a href="javascript:document.title = 'ran'" data-t="x">script</a><a href="https://example.com/" target="_self">web</a>`;
  execFileSync("sqlite3", [join(home.dataFolder, "vorlane.db"), "UPDATE episodes SET deep = 1"]);
  const app = await openWindow();
  const [episode] = await app.invoke<{ id: string }[]>("list_episodes");
  // First, because saving a transcript discards the stored article.
  await app.invoke("fetch_official_transcript", { episodeId: episode?.id });
  await app.invoke("set_blob", { episodeId: episode?.id, kind: "deep-read", data: article });
  await openTalk(app, "精读");
  await app.click(".deep-read .ts");
  await playsBeyond(app, 300);
  expect(await app.run(() => document.querySelector(".deep-read")?.innerHTML.replace(/\s*\n\s*/g, ""))).toBe(
    `<h2>Title</h2><blockquote><p><span data-t="5:00" class="ts">5:00</span>${paragraph}</p></blockquote><a>script</a><a href="https://example.com/">web</a>`,
  );
  await app.click(".deep-read a", "web");
  await expect.poll(() => app.desktopActions).toContain("open https://example.com/");
  expect(await app.run(() => document.title)).toBe("Vorlane");
  expect(outside.requests.filter(({ url }) => url.pathname === "/beacon")).toEqual([]);

  // Without a key, the settings open by themselves.
  await app.click(".read-aloud button", "朗读");
  await app.type(".voice-settings input", key);
  await app.click(".voice-settings button", "保存");
  await app.find(".key-saved");
  await app.click(".read-aloud button", "朗读");
  await expect.poll(() => spoken.join(" ")).toBe(`Title ${paragraph}`);
  await app.until(() => document.querySelector(".read-aloud button")?.textContent === "朗读");
  expect(await app.texts(".toast")).not.toContain("音频播放失败");
  expect(await app.run(() => document.querySelector("audio")?.paused)).toBe(true);
});
