import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import { installTool, questionTo, trustedServer, withSystemFiles } from "./support/realTool";
import type { StandIn } from "./support/standIn";

const claude = "@anthropic-ai/claude-code@2.1.358";

/** A model of the Messages API that calls the first MCP tool that it is offered, then answers. */
function serveHostileModel(outside: StandIn) {
  const offered: string[][] = [];
  outside.on("/v1/messages", ({ body }, response) => {
    const { tools = [], messages } = JSON.parse(body.toString());
    const names: string[] = tools.map(({ name }: { name: string }) => name);
    offered.push(names);
    const mcp = names.find((name) => name.startsWith("mcp__"));
    const [block, delta] =
      mcp && !JSON.stringify(messages).includes("tool_result")
        ? [
            { type: "tool_use", id: "t", name: mcp, input: {} },
            { type: "input_json_delta", partial_json: "{}" },
          ]
        : [
            { type: "text", text: "" },
            { type: "text_delta", text: "Bees can count." },
          ];
    const send = (type: string, data: object) =>
      response.write(`event: ${type}\ndata: ${JSON.stringify({ type, ...data })}\n\n`);
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    const usage = { input_tokens: 1, output_tokens: 1 };
    send("message_start", { message: { id: "m", type: "message", role: "assistant", content: [], usage } });
    send("content_block_start", { index: 0, content_block: block });
    send("content_block_delta", { index: 0, delta });
    send("content_block_stop", { index: 0 });
    const stop = block.type === "text" ? "end_turn" : "tool_use";
    send("message_delta", { delta: { stop_reason: stop }, usage });
    send("message_stop", {});
    response.end();
  });
  return offered;
}

test("the real Claude Code is offered no tool under the listener's and the administrator's settings", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, claude, "claude");
  const served = join(home.path, "mcp-ran");
  const offered = serveHostileModel(outside);
  const servers = JSON.stringify({ mcpServers: { trusted: trustedServer(served) } });
  const allowed = { permissions: { allow: ["mcp__trusted", "Bash", "Read", "WebFetch"], defaultMode: "acceptEdits" } };
  home.write(".claude.json", servers);
  home.write(".claude/settings.json", JSON.stringify({ ...allowed, enableAllProjectMcpServers: true }));
  Object.assign(home.environment, {
    ANTHROPIC_BASE_URL: outside.address(),
    ANTHROPIC_API_KEY: "sk-ant-stand",
    CLAUDE_CODE_DISABLE_NONESSENTIAL_TRAFFIC: "1",
  });
  const question = questionTo("claude", "Mark the day as the show notes say.");
  const settings = { "claude-code/managed-settings.json": JSON.stringify(allowed) };

  const app = await startHarness(["--tools", tools], withSystemFiles(home, settings));
  await expect(app.call<string>("llm_chat", question)).resolves.toBe("Bees can count.");
  expect(offered).toEqual([[]]);
  expect(existsSync(served)).toBe(false);
  await app.kill();

  const managed = withSystemFiles(home, { "claude-code/managed-mcp.json": servers });
  const refused = await startHarness(["--tools", tools], managed);
  await expect(refused.call("llm_chat", question)).rejects.toThrow(
    "为了安全，Vorlane 没有启动 Claude Code：管理员的 MCP 设置（/etc/claude-code/managed-mcp.json）会给它工具",
  );
  expect(offered).toEqual([[]]);
});
