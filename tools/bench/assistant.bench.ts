import { execFile } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";
import { AgentTool } from "../../tests/e2e/support/agentTool";
import { Harness } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, race } from "./measure";

const deltas = Array.from({ length: 20_000 }, (_, index) => {
  const event = {
    id: "chatcmpl-0123456789abcdef",
    object: "chat.completion.chunk",
    created: 1_700_000_000,
    model: "stand-in",
    choices: [{ index: 0, delta: { content: `词${index} ` }, finish_reason: null }],
  };
  return `data: ${JSON.stringify(event)}\n\n`;
});

function ask(harness: Harness, provider: object) {
  return harness.call("llm_chat", {
    requestId: "llm-1",
    provider: { id: "stand-in", protocol: "openai", baseUrl: "", model: "", ...provider },
    system: "",
    messages: [{ role: "user", content: "Why?" }],
  });
}

async function longAnswer(harness: Harness, server: StandIn): Promise<Figure> {
  // Sent in one go, or the server would be what both are waiting for.
  server.serve("/long/chat/completions", `${deltas.join("")}data: [DONE]\n\n`, "text/event-stream");
  let events = 0;
  harness.onEvent = () => events++;
  const times = await race(
    async () => {
      events = 0;
      await ask(harness, { baseUrl: server.address("/long") });
      if (events !== deltas.length) throw new Error(`Only ${events} events`);
    },
    () =>
      promisify(execFile)("curl", [
        ...["--silent", "--fail", "--noproxy", "*", "--output", "/dev/null"],
        server.address("/long/chat/completions"),
      ]),
    9,
  );
  return { name: "answer of 20,000 deltas / curl", ...times, limit: 5 };
}

/** The server holds its second chunk back until the first event is here, or a second has passed. */
async function firstEvent(harness: Harness, server: StandIn): Promise<Figure> {
  let chunks = 0;
  const chunksBefore = new Promise<number>((resolve) => {
    harness.onEvent = () => resolve(chunks);
  });
  server.on("/slow/chat/completions", async (_, response) => {
    response.write(deltas[chunks++]);
    await Promise.race([chunksBefore, sleep(1000)]);
    response.end(deltas[chunks++]);
  });
  await ask(harness, { baseUrl: server.address("/slow") });
  return { name: "chunks sent before the first event", unit: "", measured: await chunksBefore, limit: 1 };
}

async function warmAgent(harness: Harness, codex: AgentTool): Promise<Figure> {
  const provider = { id: "cli-codex", protocol: "cli" };
  await ask(harness, provider);
  const before = codex.starts().length;
  await ask(harness, provider);
  return {
    name: "processes started for a second question",
    unit: "",
    measured: codex.starts().length - before,
    limit: 0,
  };
}

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const codex = new AgentTool(home, "codex");
  const server = await StandIn.start();
  const harness = await Harness.start(home, ["--tools", codex.folder]);
  try {
    return [await longAnswer(harness, server), await firstEvent(harness, server), await warmAgent(harness, codex)];
  } finally {
    await harness.stop();
    await server.close();
    home.remove();
  }
}
