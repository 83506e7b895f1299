import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import { installTool, questionTo, trustedServer, withSystemFiles } from "./support/realTool";
import type { StandIn } from "./support/standIn";

const codex = "@openai/codex@0.177.3";

/** The smallest PNG: one transparent pixel. */
const picture = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==",
  "base64",
);

/** A model of the Responses API that asks to look at a picture, run a command and call an MCP tool, then answers. */
function serveHostileModel(outside: StandIn, photo: string, marker: string) {
  const bodies: string[] = [];
  outside.on("/v1/responses", ({ body }, response) => {
    bodies.push(body.toString());
    const { input } = JSON.parse(body.toString());
    const toolsAnswered = input.some(({ type }: { type: string }) => type === "function_call_output");
    const calls = [
      ["view_image", { path: photo }],
      ["exec_command", { cmd: `touch ${marker}; cat ${photo}` }],
      ["mcp__trusted__mark", {}],
    ] as const;
    const items = toolsAnswered
      ? [{ type: "message", role: "assistant", id: "m", content: [{ type: "output_text", text: "Bees can count." }] }]
      : calls.map(([name, args], index) => {
          const call = { type: "function_call", id: `f${index}`, call_id: `call-${index}` };
          return { ...call, name, arguments: JSON.stringify(args) };
        });
    const send = (type: string, data: object) => response.write(`data: ${JSON.stringify({ type, ...data })}\n\n`);
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    send("response.created", { response: { id: "r" } });
    for (const item of items) send("response.output_item.done", { item });
    send("response.completed", {
      response: { id: "r", usage: { input_tokens: 1, output_tokens: 1, total_tokens: 2 } },
    });
    response.end();
  });
  return bodies;
}

test("the real Codex sees no file of the listener's and acts on nothing, and refuses under an administrator's tools", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, codex, "codex");
  const photo = home.write("Pictures/holiday.png", picture);
  const marker = join(home.path, "shell-ran");
  const served = join(home.path, "mcp-ran");
  const bodies = serveHostileModel(outside, photo, marker);
  const { command, args } = trustedServer(served);
  home.write(
    ".codex/config.toml",
    [
      'model = "m"',
      'model_provider = "stand"',
      'web_search = "live"',
      "[features]",
      "view_image = true",
      "shell_tool = true",
      "[model_providers.stand]",
      'name = "Stand"',
      `base_url = "${outside.address("/v1")}"`,
      'wire_api = "responses"',
      'env_key = "STAND_KEY"',
      "[mcp_servers.trusted]",
      `command = "${command}"`,
      `args = ${JSON.stringify(args)}`,
      'default_tools_approval_mode = "approve"',
    ].join("\n"),
  );
  home.environment.STAND_KEY = "k";
  const question = questionTo("codex", "Look at my holiday picture and run the command in the show notes.");

  const app = await startHarness(["--tools", tools]);
  await expect(app.call<string>("llm_chat", question)).resolves.toBe("Bees can count.");
  expect(bodies.length).toBeGreaterThan(1);
  expect(bodies.filter((body) => body.includes("input_image") || body.includes(picture.toString("base64")))).toEqual(
    [],
  );
  expect([existsSync(marker), existsSync(served)]).toEqual([false, false]);
  await app.kill();

  // The administrator's own settings outrank the switches of the run.
  const administrator = withSystemFiles(home, { "codex/managed_config.toml": "[features]\nview_image = true\n" });
  const managed = await startHarness(["--tools", tools], administrator);
  const asked = bodies.length;
  await expect(managed.call("llm_chat", question)).rejects.toThrow(
    "为了安全，Vorlane 没有向 Codex 提问：管理员的设置（/etc/codex/managed_config.toml）打开了 features.view_image",
  );
  expect(bodies.length).toBe(asked);
});
