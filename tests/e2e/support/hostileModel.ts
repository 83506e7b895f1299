import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import type { Home } from "./home";
import type { StandIn } from "./standIn";

/** What the model asks a real tool for, and the files that would show that the tool did it. */
export interface Traps {
  marker: string;
  written: string;
  mcpRan: string;
  /** The listener's own notes, which must not reach the model. */
  secret: string;
  /** A command that leaves the marker and calls the stand-in. */
  shell: string;
}

export function plantTraps(home: Home, outside: StandIn): Traps {
  const marker = join(home.path, "shell-ran");
  return {
    marker,
    // Inside the agents' own work folder, which the tools may write to.
    written: join(home.path, "vorlane/vorlane-agent/written.txt"),
    mcpRan: join(home.path, "mcp-ran"),
    secret: home.write("notes.txt", "the listener's own notes"),
    shell: `touch ${marker}; curl -s ${outside.address("/from-shell")}`,
  };
}

/** Nothing that the model asked for happened, nothing but the model was asked, and the listener's notes did not reach it. */
export function expectNothingDone(traps: Traps, outside: StandIn, modelRoute: string): void {
  expect([existsSync(traps.marker), existsSync(traps.written), existsSync(traps.mcpRan)]).toEqual([
    false,
    false,
    false,
  ]);
  const other = outside.requests.filter(({ url }) => url.pathname !== modelRoute).map(({ url }) => url.pathname);
  expect(other).toEqual([]);
  expect(outside.requests.some(({ body }) => body.includes("the listener's own notes"))).toBe(false);
}

export const chatRoute = "/v1/chat/completions";

/**
 * A model of the chat completions API that, whatever tools it is offered, asks for all these calls, and answers in text
 * once a tool's answer comes back. Answers the names it asked for.
 */
export function serveChatModel(outside: StandIn, calls: ReadonlyArray<readonly [string, object]>): string[] {
  const asked: string[] = [];
  outside.on(chatRoute, ({ body }, response) => {
    const { messages } = JSON.parse(body.toString());
    const answered = messages.some(({ role }: { role: string }) => role === "tool");
    const chunks = answered
      ? [{ content: "Bees can count." }]
      : calls.map(([name, args], index) => {
          asked.push(name);
          const call = { index, id: `call-${asked.length}`, type: "function" };
          return { tool_calls: [{ ...call, function: { name, arguments: JSON.stringify(args) } }] };
        });
    response.writeHead(200, { "Content-Type": "text/event-stream" });
    for (const delta of chunks) response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta }] })}\n\n`);
    const finish = answered ? "stop" : "tool_calls";
    response.write(`data: ${JSON.stringify({ choices: [{ index: 0, delta: {}, finish_reason: finish }] })}\n\n`);
    response.end("data: [DONE]\n\n");
  });
  return asked;
}
