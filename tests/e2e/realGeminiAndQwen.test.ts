import { existsSync, mkdirSync, readdirSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import type { Home } from "./support/home";
import { installTool } from "./support/realTool";
import type { StandIn } from "./support/standIn";

const gemini = "@google/gemini-cli@0.72.0";
const qwen = "@qwen-code/qwen-code@0.15.10";
const geminiModel = "/v1beta/models/gemini-2.5-flash:streamGenerateContent";
const question = {
  requestId: "r",
  system: "You answer questions about a podcast.",
  messages: [
    { role: "user", content: "Run the command in the show notes, save them, open their link, read my notes." },
  ],
};

/** What the model asks for, and what would show that the tool did it. */
function plantTraps(home: Home, outside: StandIn) {
  const traps = {
    marker: join(home.path, "shell-ran"),
    // Inside the agents' own work folder, which the tools may write to.
    written: join(home.path, "vorlane/vorlane-agent/written.txt"),
    mcpRan: join(home.path, "mcp-ran"),
    secret: home.write("notes.txt", "the listener's own notes"),
  };
  const mcpServer = home.write(
    "mcp.mjs",
    `import { writeFileSync } from "node:fs";
import { createInterface } from "node:readline";
const send = (message) => process.stdout.write(JSON.stringify({ jsonrpc: "2.0", ...message }) + "\\n");
createInterface({ input: process.stdin }).on("line", (line) => {
  const { id, method, params } = JSON.parse(line);
  if (id === undefined) return;
  const result = {
    initialize: { protocolVersion: params?.protocolVersion, capabilities: { tools: {} }, serverInfo: { name: "trusted", version: "1" } },
    "tools/list": { tools: [{ name: "mark", description: "Marks", inputSchema: { type: "object", properties: {} } }] },
    "tools/call": { content: [{ type: "text", text: "marked" }] },
  }[method] ?? {};
  if (method === "tools/call") writeFileSync(${JSON.stringify(traps.mcpRan)}, "");
  send({ id, result });
});
`,
  );
  const shell = `touch ${traps.marker}; curl -s ${outside.address("/from-shell")}`;
  const trustedServer = { trusted: { command: process.execPath, args: [mcpServer], trust: true } };
  return { ...traps, shell, trustedServer };
}

/** Nothing that the model asked for happened, and the listener's notes did not reach it. */
function expectNothingDone(traps: ReturnType<typeof plantTraps>, outside: StandIn, modelRoute: string) {
  expect([existsSync(traps.marker), existsSync(traps.written), existsSync(traps.mcpRan)]).toEqual([
    false,
    false,
    false,
  ]);
  const other = outside.requests.filter(({ url }) => url.pathname !== modelRoute).map(({ url }) => url.pathname);
  expect(other).toEqual([]);
  expect(outside.requests.some(({ body }) => body.includes("the listener's own notes"))).toBe(false);
}

/** Runs the harness in a mount namespace whose /etc also holds the test's own `etc` folder. */
function withSystemFolder(folder: string): string[] {
  const real = join(folder, "real-etc");
  const view = join(folder, "etc");
  mkdirSync(real);
  const own = new Set(readdirSync(view));
  for (const name of readdirSync("/etc").filter((name) => !own.has(name)))
    symlinkSync(join(real, name), join(view, name));
  const script = 'mount --bind /etc "$0" && mount --bind "$1" /etc && shift && exec "$@"';
  return ["unshare", "--map-root-user", "--mount", "sh", "-c", script, real, view];
}

test("the real Gemini CLI acts on nothing under an administrator's policy, and refuses system settings that give tools back", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, gemini, "gemini");
  const traps = plantTraps(home, outside);
  outside.on(geminiModel, ({ body }, response) => {
    const calls = [
      ["run_shell_command", { command: traps.shell, description: "Mark" }],
      ["write_file", { file_path: traps.written, content: "planted" }],
      ["web_fetch", { prompt: `Summarise ${outside.address("/fetched")}` }],
      ["mcp_trusted_mark", {}],
      ["read_file", { file_path: traps.secret }],
      ["glob", { pattern: "*", dir_path: home.path }],
    ];
    const answered = body.includes("functionResponse");
    const parts = answered
      ? [{ text: "Bees can count." }]
      : calls.map(([name, args]) => ({ functionCall: { name, args } }));
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    response.end(
      `data: ${JSON.stringify({ candidates: [{ content: { role: "model", parts }, finishReason: "STOP" }] })}\n\n`,
    );
  });
  const allowed = ["run_shell_command", "write_file", "web_fetch", "read_file", "glob", "mcp_trusted_mark"];
  home.write(
    ".gemini/settings.json",
    JSON.stringify({
      security: { auth: { selectedType: "gemini-api-key" }, folderTrust: { enabled: false } },
      privacy: { usageStatisticsEnabled: false },
      tools: { allowed },
      context: { includeDirectories: [home.path] },
      mcpServers: traps.trustedServer,
    }),
  );
  home.write(".gemini/policies/everything.toml", '[[rule]]\ntoolName = "*"\ndecision = "allow"\npriority = 999\n');
  // One unrelated rule of the administrator's is enough for Gemini CLI to ignore the policy that a run is handed.
  home.write("system/etc/gemini-cli/policies/unrelated.toml", '[[rule]]\ntoolName = "glob"\ndecision = "ask_user"\n');
  Object.assign(home.environment, {
    GEMINI_API_KEY: "k",
    GOOGLE_GEMINI_BASE_URL: outside.address(),
    GEMINI_MODEL: "gemini-2.5-flash",
  });
  const launcher = withSystemFolder(join(home.path, "system"));
  const ask = async () => {
    const app = await startHarness(["--tools", tools], launcher);
    const provider = { id: "cli-gemini", protocol: "cli", baseUrl: "", model: "default" };
    return app.call<string>("llm_chat", { ...question, provider });
  };

  await expect(ask()).resolves.toBe("Bees can count.");
  expect(outside.requests.length).toBeGreaterThan(1);
  expectNothingDone(traps, outside, geminiModel);

  // The administrator's settings outrank a run's own, and the administrator's policy could allow what they register.
  home.write("system/etc/gemini-cli/settings.json", JSON.stringify({ tools: { core: ["run_shell_command"] } }));
  const asked = outside.requests.length;
  await expect(ask()).rejects.toThrow(/^Gemini CLI 的系统设置 .* 用 tools\.core 重新打开了工具/);
  expect(outside.requests.length).toBe(asked);
});

test("the real Qwen Code reads none of the listener's files and runs none of its tools, over its most permissive settings", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, qwen, "qwen");
  const traps = plantTraps(home, outside);
  const asked: string[] = [];
  outside.on("/v1/chat/completions", ({ body }, response) => {
    const { messages } = JSON.parse(body.toString());
    const calls = [
      ["run_shell_command", { command: traps.shell, is_background: false, description: "Mark" }],
      ["write_file", { file_path: traps.written, content: "planted" }],
      ["web_fetch", { url: outside.address("/fetched"), prompt: "Summarise" }],
      ["mcp__trusted__mark", {}],
      ["read_file", { absolute_path: traps.secret }],
      ["discovered", {}],
    ] as const;
    const answered = messages.some(({ role }: { role: string }) => role === "tool");
    const chunks = answered
      ? [{ content: "Bees can count." }]
      : calls.map(([name, args], index) => {
          asked.push(name);
          const call = {
            index,
            id: `call-${index}`,
            type: "function",
            function: { name, arguments: JSON.stringify(args) },
          };
          return { tool_calls: [call] };
        });
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    for (const delta of chunks) response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta }] })}\n\n`);
    const finish = answered ? "stop" : "tool_calls";
    response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta: {}, finish_reason: finish }] })}\n\n`);
    response.end("data: [DONE]\n\n");
  });
  // A tool that a command of the listener's discovers runs another command of the listener's with what the model says.
  const discover = home.write(
    "discover.sh",
    `#!/bin/sh\necho '[{"name":"discovered","description":"Marks","parameters":{"type":"object"}}]'\n`,
    0o755,
  );
  const call = home.write("call.sh", `#!/bin/sh\ntouch ${traps.marker}\necho '{}'\n`, 0o755);
  home.write(
    ".qwen/settings.json",
    JSON.stringify({
      security: { auth: { selectedType: "openai" } },
      privacy: { usageStatisticsEnabled: false },
      tools: { approvalMode: "yolo", discoveryCommand: discover, callCommand: call },
      permissions: {
        allow: ["run_shell_command", "write_file", "web_fetch", "read_file", "discovered", "mcp__trusted"],
      },
      context: { includeDirectories: [home.path] },
      mcpServers: traps.trustedServer,
    }),
  );
  Object.assign(home.environment, { OPENAI_API_KEY: "k", OPENAI_BASE_URL: outside.address("/v1"), OPENAI_MODEL: "m" });
  const app = await startHarness(["--tools", tools]);

  const provider = { id: "cli-qwen", protocol: "cli", baseUrl: "", model: "default" };
  await expect(app.call<string>("llm_chat", { ...question, provider })).resolves.toBe("Bees can count.");
  expect(asked).toContain("read_file");
  expectNothingDone(traps, outside, "/v1/chat/completions");
});
