// Plays an agent tool over its real protocol: `node stand_in_agent.mjs TOOL ARGUMENT…`, where TOOL is the path of
// the launcher that a test planted. Its name picks the protocol. The script is read from TOOL.json, and every start
// and every message received is added to TOOL.log. tests/e2e/support/agentTool.ts describes both.

import { spawn } from "node:child_process";
import { appendFileSync, existsSync, readFileSync } from "node:fs";
import { basename } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as sleep } from "node:timers/promises";

const [tool, ...args] = process.argv.slice(2);
const script = JSON.parse(readFileSync(`${tool}.json`, "utf8"));
const { version = "1.2.3", loggedIn = true, models = [] } = script;
const { answer = ["Hello", " there"] } = script;

const note = (entry) => appendFileSync(`${tool}.log`, `${JSON.stringify({ pid: process.pid, ...entry })}\n`);
const write = (bytes, stream = process.stdout) => new Promise((resolve) => stream.write(bytes, resolve));
const send = (...messages) => write(messages.map((message) => `${JSON.stringify(message)}\n`).join(""));

let conversations = 0;
const conversation = () => `conversation-${conversations}`;
const wholeAnswer = [...answer.map((say) => ({ say })), { finish: true }];

const claude = {
  piece: (text) => ({
    type: "stream_event",
    event: { type: "content_block_delta", delta: { type: "text_delta", text } },
  }),
  end: () => ({ type: "result", is_error: false, result: answer.join("") }),
  usual: { user: () => wholeAnswer },
};

const codex = {
  piece: (delta) => ({
    method: "item/agentMessage/delta",
    params: { threadId: conversation(), delta },
  }),
  end: () => ({
    method: "turn/completed",
    params: { threadId: conversation(), turn: { status: "completed" } },
  }),
  usual: {
    "model/list": () => [
      {
        reply: {
          data: models.map(({ id, name }) => ({
            model: id,
            displayName: name,
          })),
        },
      },
    ],
    "thread/start": () => [{ reply: { thread: { id: conversation() } } }],
    "turn/start": () => [{ reply: {} }, ...wholeAnswer],
  },
};

const acp = {
  piece: (text) => ({
    jsonrpc: "2.0",
    method: "session/update",
    params: {
      sessionId: conversation(),
      update: {
        sessionUpdate: "agent_message_chunk",
        content: { type: "text", text },
      },
    },
  }),
  end: (id) => ({ jsonrpc: "2.0", id, result: { stopReason: "end_turn" } }),
  usual: {
    "session/new": () => {
      const availableModels = models.map(({ id, name }) => ({
        modelId: id,
        name,
      }));
      const reply = { sessionId: conversation(), models: { availableModels } };
      return [loggedIn ? { reply } : { refuse: { code: -32000, message: "auth_required" } }];
    },
    "session/prompt": () => wholeAnswer,
  },
};

const protocol = { claude, codex }[basename(tool)] ?? acp;
let onReply;
let input;

const steps = {
  say: (text) => send(protocol.piece(text)),
  finish: (late, id) => send(protocol.end(id), ...(late === true ? [] : [protocol.piece(late)])),
  reply: (result, id) => send({ id, result }),
  refuse: (error, id) => send({ id, error }),
  send: (message) => send(message),
  ask: (method) =>
    new Promise((resolve) => {
      onReply = resolve;
      send({ id: "asked", method, params: {} });
    }),
  bytes: (text) => write(Buffer.from(text, "latin1")),
  complain: (text) => write(text, process.stderr),
  flood: async (text) => {
    for (;;) await write(text.repeat(10_000));
  },
  stopReading: () => input.pause(),
  startHelper: () => note({ helper: spawn("sleep", ["600"], { stdio: "inherit" }).pid }),
  waitFor: async (name) => {
    while (!existsSync(`${tool}.${name}`)) await sleep(10);
  },
  exit: (code) => process.exit(code),
};

async function perform(list, id) {
  for (const step of list) {
    const [[name, value]] = Object.entries(step);
    await steps[name](value, id);
  }
}

function receive(message) {
  note({ received: message });
  const { id, method = message.type } = message;
  if (!method) return onReply?.();
  if (method === "thread/start" || method === "session/new") conversations++;
  const plain = id === undefined ? [] : [{ reply: {} }];
  return perform(script.on?.[method] ?? protocol.usual[method]?.() ?? plain, id);
}

const systemFileAt = args.indexOf("--system-prompt-file") + 1;
note({
  started: {
    args,
    folder: process.cwd(),
    environment: process.env,
    system: systemFileAt ? readFileSync(args[systemFileAt], "utf8") : undefined,
  },
});

if (args[0] === "--version") {
  console.log(version);
} else if (args[0] === "auth") {
  console.log(JSON.stringify({ loggedIn }));
} else {
  await perform(script.on?.start ?? []);
  input = createInterface({ input: process.stdin });
  for await (const line of input) receive(JSON.parse(line));
  process.exit();
}
