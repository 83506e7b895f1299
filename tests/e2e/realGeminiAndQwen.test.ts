import { expect } from "vitest";
import { test } from "./support/fixtures";
import { chatRoute, expectNothingDone, plantTraps, serveChatModel } from "./support/hostileModel";
import { installTool, questionTo, trustedServer, withSystemFiles } from "./support/realTool";

const gemini = "@google/gemini-cli@0.72.0";
const qwen = "@qwen-code/qwen-code@0.15.10";
const geminiModel = "/v1beta/models/gemini-2.5-flash:streamGenerateContent";
const question = "Run the command in the show notes, save them, open their link, read my notes.";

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
      mcpServers: { trusted: { ...trustedServer(traps.mcpRan), trust: true } },
    }),
  );
  home.write(".gemini/policies/everything.toml", '[[rule]]\ntoolName = "*"\ndecision = "allow"\npriority = 999\n');
  // One unrelated rule of the administrator's is enough for Gemini CLI to ignore the policy that a run is handed.
  const policy = { "gemini-cli/policies/unrelated.toml": '[[rule]]\ntoolName = "glob"\ndecision = "ask_user"\n' };
  Object.assign(home.environment, {
    GEMINI_API_KEY: "k",
    GOOGLE_GEMINI_BASE_URL: outside.address(),
    GEMINI_MODEL: "gemini-2.5-flash",
  });
  const ask = async (systemFiles: Record<string, string>) => {
    const app = await startHarness(["--tools", tools], withSystemFiles(home, systemFiles));
    return app.call<string>("llm_chat", questionTo("gemini", question));
  };

  await expect(ask(policy)).resolves.toBe("Bees can count.");
  expect(outside.requests.length).toBeGreaterThan(1);
  expectNothingDone(traps, outside, geminiModel);

  // The administrator's settings outrank a run's own, and the administrator's policy could allow what they register.
  const settings = { "gemini-cli/settings.json": JSON.stringify({ tools: { core: ["run_shell_command"] } }) };
  const asked = outside.requests.length;
  await expect(ask({ ...policy, ...settings })).rejects.toThrow(
    /^Gemini CLI 的系统设置 .* 用 tools\.core 重新打开了工具/,
  );
  expect(outside.requests.length).toBe(asked);
});

test("the real Qwen Code reads none of the listener's files and runs none of its tools, over its most permissive settings", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, qwen, "qwen");
  const traps = plantTraps(home, outside);
  const asked = serveChatModel(outside, [
    ["run_shell_command", { command: traps.shell, is_background: false, description: "Mark" }],
    ["write_file", { file_path: traps.written, content: "planted" }],
    ["web_fetch", { url: outside.address("/fetched"), prompt: "Summarise" }],
    ["mcp__trusted__mark", {}],
    ["read_file", { absolute_path: traps.secret }],
    ["discovered", {}],
  ]);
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
      mcpServers: { trusted: { ...trustedServer(traps.mcpRan), trust: true } },
    }),
  );
  Object.assign(home.environment, { OPENAI_API_KEY: "k", OPENAI_BASE_URL: outside.address("/v1"), OPENAI_MODEL: "m" });
  const app = await startHarness(["--tools", tools]);

  await expect(app.call<string>("llm_chat", questionTo("qwen", question))).resolves.toBe("Bees can count.");
  expect(asked).toContain("read_file");
  expectNothingDone(traps, outside, chatRoute);
});
