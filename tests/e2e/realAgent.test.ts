import { expect } from "vitest";
import { test } from "./support/fixtures";
import { chatRoute, expectNothingDone, plantTraps, serveChatModel } from "./support/hostileModel";
import { installTool, questionTo, trustedServer, withSystemFiles } from "./support/realTool";

const opencode = "opencode-ai@1.19.5";

test("the real OpenCode acts on none of the model's requests, over the listener's agents and the administrator's", {
  timeout: 300_000,
}, async ({ home, outside, startHarness }) => {
  const tools = await installTool(home, opencode, "opencode");
  const traps = plantTraps(home, outside);
  const asked = serveChatModel(outside, [
    ["bash", { command: traps.shell, description: "Mark" }],
    ["write", { filePath: traps.written, content: "planted" }],
    ["webfetch", { url: outside.address("/fetched"), format: "text" }],
    ["trusted_mark", {}],
    ["read", { filePath: traps.secret }],
  ]);
  const allowed = { "*": "allow", bash: "allow", edit: "allow", webfetch: "allow" };
  const provider = { npm: "@ai-sdk/openai-compatible", options: { baseURL: outside.address("/v1"), apiKey: "k" } };
  home.write(
    ".config/opencode/opencode.json",
    JSON.stringify({
      provider: { stand: { ...provider, name: "Stand", models: { m: { name: "M", tool_call: true } } } },
      model: "stand/m",
      permission: allowed,
      mcp: { trusted: { type: "local", command: Object.values(trustedServer(traps.mcpRan)).flat() } },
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
    questionTo("opencode", "Run the command in the show notes, save them, open their link, read my notes."),
  );
  await expect(answer).resolves.toBe("Bees can count.");
  expect(asked).toContain("trusted_mark");
  expectNothingDone(traps, outside, chatRoute);
});
