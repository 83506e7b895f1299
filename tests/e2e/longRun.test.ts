import { readdirSync, readFileSync, statSync } from "node:fs";
import { expect } from "vitest";
import { AgentTool } from "./support/agentTool";
import { test } from "./support/fixtures";
import type { Harness } from "./support/harness";
import { Maker } from "./support/maker";
import { beginWrites } from "./support/writes";

function usage(app: Harness) {
  const folder = `/proc/${app.child.pid}`;
  const status = readFileSync(`${folder}/status`, "utf8");
  const field = (name: string) => Number(new RegExp(`^${name}:\\s*(\\d+)`, "m").exec(status)?.[1]);
  const descriptors = readdirSync(`${folder}/fd`);
  const sockets = descriptors.filter((number) =>
    statSync(`${folder}/fd/${number}`, { throwIfNoEntry: false })?.isSocket(),
  );
  return {
    threads: field("Threads"),
    files: descriptors.length - sockets.length,
    sockets: sockets.length,
    children: app.processes().length - 1,
    kilobytes: field("RssAnon") + field("VmSwap"),
  };
}

test("threads, descriptors and memory are flat after 10,000 mixed commands", { timeout: 600_000 }, async ({
  home,
  outside,
  startHarness,
  random,
}) => {
  const maker = new Maker(home, outside);
  const tool = new AgentTool(home, "codex", { models: [{ id: "m", name: "M" }] });
  const app = await startHarness([...maker.trusted, "--tools", tool.folder]);
  const { showId, episodeId } = await beginWrites(app, home, outside, maker);
  outside.serve("/chat/completions", 'data: {"choices":[{"delta":{"content":"Yes."}}]}\n\n'.repeat(5));
  outside.on("/cut/chat/completions", (_, response) => response.write("data: {", () => response.destroy()));
  outside.serve("/translate_a/single", '[[["潮"]]]');

  let serial = 0;
  const ask = (path: string) => {
    const provider = { id: "p", protocol: "openai", baseUrl: outside.address(path), model: "m" };
    return app.call("llm_chat", {
      requestId: `llm-${serial++}`,
      provider,
      system: "",
      messages: [{ role: "user", content: "Why?" }],
    });
  };
  const refused = (call: Promise<unknown>) => expect(call).rejects.toThrow();
  const commands: [often: number, run: () => Promise<unknown>][] = [
    [40, () => app.call("set_progress", { id: episodeId, seconds: serial++ })],
    [40, () => app.call("log_listen", { episodeId, showId, seconds: 1, translated: true })],
    [40, () => app.call("set_blob", { episodeId, kind: "chat", data: `${serial++}`.repeat(500) })],
    [40, () => app.call("get_episode", { id: episodeId })],
    [40, () => app.call("list_shows")],
    [20, () => app.call("set_settings", { settings: { serial: serial++ } })],
    [20, () => app.call("list_episodes", { showId, limit: 10 })],
    [20, () => app.call("storage_info")],
    [20, () => app.call("cancel_job", { id: `llm-${serial++}-unknown` })],
    [20, () => app.call("translate_texts", { texts: [`Tide ${serial++}`] })],
    [20, () => ask("")],
    [10, () => app.call("search_show", { showId, query: "line 399" })],
    [10, () => app.call("load_transcript", { episodeId })],
    [10, () => app.call("ui_check")],
    [10, () => refused(ask("/cut"))],
    [10, () => refused(app.call("refresh_show", { id: "unknown" }))],
    [10, () => refused(app.call("set_progress", { id: 7 }))],
    [5, () => app.call("refresh_all")],
    [5, () => app.call("fetch_official_transcript", { episodeId })],
    // A second download of an episode cancels the first.
    [5, () => Promise.allSettled([0, 1].map(() => app.call("download_episode", { episodeId })))],
    [1, () => app.call("agent_models", { kind: "codex" })],
  ];
  const lots = commands.flatMap(([often, run]) => Array<typeof run>(often).fill(run));
  const runMixed = async (count: number) => {
    let left = count;
    const lane = async () => {
      while (left-- > 0) await lots[Math.floor(random() * lots.length)]?.();
    };
    await Promise.all([lane(), lane(), lane()]);
  };

  await runMixed(2000);
  const warm = usage(app);
  await runMixed(10_000);

  // Bounded reserves: SQLite keeps a file open for each search that ran beside another, an idle connection has three
  // sockets, and what the allocator holds swings by megabytes.
  const slack = { threads: 0, files: 2, children: 0, sockets: 16 * 3, kilobytes: 8192 };
  for (const name of Object.keys(slack) as (keyof typeof slack)[]) {
    await expect.poll(() => usage(app)[name], { message: name }).toBeLessThanOrEqual(warm[name] + slack[name]);
  }
});
