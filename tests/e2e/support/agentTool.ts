import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Home } from "./home";

const standIn = join(import.meta.dirname, "../../support/stand_in_agent.mjs");

/** One thing that the tool does. */
export type Step =
  /** A piece of the answer, and its end, in the tool's own protocol. A text is a piece that follows the end. */
  | { say: string }
  | { finish: true | string }
  /** The result or the error of the request at hand. */
  | { reply: unknown }
  | { refuse: unknown }
  /** Any message; a request of its own, whose reply it waits for; raw bytes, as Latin-1. */
  | { send: unknown }
  | { ask: string }
  | { bytes: string }
  /** Writes to its standard error. */
  | { complain: string }
  /** Writes this text for ever. */
  | { flood: string }
  /** Reads nothing more of its input. */
  | { stopReading: true }
  /** Starts a process that shares its pipes. */
  | { startHelper: true }
  /** Waits until the test calls `signal` with this name. */
  | { waitFor: string }
  | { exit: number };

export interface Script {
  version?: string;
  /** As Claude Code and the ACP tools tell it. Codex is logged in when the home has ".codex/auth.json". */
  loggedIn?: boolean;
  models?: { id: string; name: string }[];
  /** The pieces of every answer. */
  answer?: string[];
  /** In place of the usual, by method. "user" is a question to Claude Code, and "start" comes before any reading. */
  on?: Record<string, Step[]>;
}

interface Entry {
  pid: number;
  started?: { args: string[]; folder: string; system?: string };
  received?: { method?: string; params?: unknown; message?: unknown };
}

/** A scripted agent tool in a test's home. Give the harness `["--tools", tool.folder]`. */
export class AgentTool {
  readonly folder: string;
  private readonly path: string;

  constructor(
    private readonly home: Home,
    name: "claude" | "codex" | "agy" | "gemini" | "qwen" | "kimi" | "opencode",
    script: Script = {},
  ) {
    this.folder = join(home.path, "tools");
    const launcher = `#!/bin/sh\nexec '${process.execPath}' '${standIn}' "$0" "$@"\n`;
    this.path = home.write(join(this.folder, name), launcher, 0o755);
    this.follow(script);
  }

  /** For the processes that start from now on. */
  follow(script: Script): void {
    this.home.write(`${this.path}.json`, JSON.stringify(script));
  }

  signal(name: string): void {
    this.home.write(`${this.path}.${name}`, "");
  }

  starts() {
    return this.log().flatMap((entry) => entry.started ?? []);
  }

  received() {
    return this.log().flatMap((entry) => entry.received ?? []);
  }

  private log(): Entry[] {
    const file = `${this.path}.log`;
    const lines = existsSync(file) ? readFileSync(file, "utf8").split("\n") : [];
    return lines.slice(0, -1).map((line) => JSON.parse(line));
  }
}
