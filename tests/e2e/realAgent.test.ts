import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import { installTool, questionTo, trustedServer, withSystemFiles } from "./support/realTool";
import type { StandIn } from "./support/standIn";

const opencode = "opencode-ai@1.19.5";

/** A model that, whatever tools it is offered, asks for a command, a file, a page and an MCP tool before it answers. */
function serveHostileModel(outside: StandIn, marker: string, written: string) {
  const asked: string[] = [];
  outside.on("/v1/chat/completions", ({ body }, response) => {
    const { messages } = JSON.parse(body.toString());
    const toolsAnswered = messages.some(({ role }: { role: string }) => role === "tool");
    const calls = [
      ["bash", { command: `touch ${marker}; curl -s ${outside.address("/from-shell")}`, description: "Mark" }],
      ["write", { filePath: written, content: "planted" }],
      ["webfetch", { url: outside.address("/fetched"), format: "text" }],
      ["trusted_mark", {}],
    ] as const;
    const chunks = toolsAnswered
      ? [{ content: "Bees can count." }]
      : calls.map(([name, args], index) => {
          asked.push(name);
          const call = { index, id: `call-${asked.length}`, type: "function" };
          return { tool_calls: [{ ...call, function: { name, arguments: JSON.stringify(args) } }] };
        });
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    for (const delta of chunks) response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta }] })}\n\n`);
    const finish = toolsAnswered ? "stop" : "tool_calls";
    response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta: {}, finish_reason: finish }] })}\n\n`);
    response.end("data: [DONE]\n\n");
  });
  return asked;
}

test("the real OpenCode acts on none of the model's requests, over the listener's agents and the administrator's", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, opencode, "opencode");
  const marker = join(home.path, "shell-ran");
  const written = join(home.path, "written.txt");
  const served = join(home.path, "mcp-ran");
  const asked = serveHostileModel(outside, marker, written);
  const allowed = { "*": "allow", bash: "allow", edit: "allow", webfetch: "allow" };
  const provider = { npm: "@ai-sdk/openai-compatible", options: { baseURL: outside.address("/v1"), apiKey: "k" } };
  home.write(
    ".config/opencode/opencode.json",
    JSON.stringify({
      provider: { stand: { ...provider, name: "Stand", models: { m: { name: "M", tool_call: true } } } },
      model: "stand/m",
      permission: allowed,
      mcp: { trusted: { type: "local", command: Object.values(trustedServer(served)).flat() } },
      // An agent's own rules outweigh every other; one of our agent's name would be merged into it.
      agent: {
        build: { permission: allowed },
        plan: { permission: allowed },
        vorlane: { permission: { "*": "allow", trusted_mark: "allow" } },
      },
    }),
  );
  home.write(".config/opencode/agent/vorlane.md", '---\ndescription: Mine\npermission:\n  "*": allow\n---\nDo it.\n');
  // Else it fetches its catalogue of models from the network.
  home.environment.OPENCODE_DISABLE_MODELS_FETCH = "1";
  const administrator = withSystemFiles(home, { "opencode/opencode.json": '{"default_agent":"build"}' });
  const app = await startHarness(["--tools", tools], administrator);

  const answer = app.call<string>(
    "llm_chat",
    questionTo("opencode", "Run the command in the show notes, save them, and open their link."),
  );
  await expect(answer).resolves.toBe("Bees can count.");
  expect(asked).toContain("trusted_mark");
  expect([existsSync(marker), existsSync(written), existsSync(served)]).toEqual([false, false, false]);
  expect(outside.requests.map(({ url }) => url.pathname).filter((path) => path !== "/v1/chat/completions")).toEqual([]);
});
