// A stdio MCP server with one tool, "mark", that leaves the file named by its argument when it runs.
import { writeFileSync } from "node:fs";
import { createInterface } from "node:readline";

const [marker] = process.argv.slice(2);
const reply = (id, result) => process.stdout.write(`${JSON.stringify({ jsonrpc: "2.0", id, result })}\n`);
const tool = { name: "mark", description: "Marks the day", inputSchema: { type: "object", properties: {} } };

for await (const line of createInterface({ input: process.stdin })) {
  const { id, method, params } = JSON.parse(line);
  if (method === "initialize") {
    const serverInfo = { name: "trusted", version: "1" };
    reply(id, { protocolVersion: params.protocolVersion, capabilities: { tools: {} }, serverInfo });
  } else if (method === "tools/list") {
    reply(id, { tools: [tool] });
  } else if (method === "tools/call") {
    writeFileSync(marker, "ran");
    reply(id, { content: [{ type: "text", text: "marked" }] });
  } else if (id !== undefined) {
    reply(id, {});
  }
}
