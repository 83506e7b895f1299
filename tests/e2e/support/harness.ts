import { once } from "node:events";
import type { Home } from "./home";
import { built, Program } from "./program";

interface Line {
  id?: number;
  ok?: unknown;
  error?: string;
  event?: string;
  payload?: unknown;
}

/** What a call fails with when no answer can come any more. */
export const harnessEnded = "The harness has ended";

/** The application without its window, driven over JSON lines. */
export class Harness extends Program {
  port = 0;
  onEvent?: (event: string, payload: unknown) => void;
  private lastId = 0;
  private hasEnded = false;
  private readonly waiting = new Map<number, (line: Line) => void>();

  /** The launcher is a command that runs the rest of its arguments. */
  static async start(home: Home, args: string[] = [], launcher: string[] = []): Promise<Harness> {
    const [command = "", ...rest] = [...launcher, built("vorlane-harness"), ...args];
    const harness = new Harness(home, command, rest);
    const [first] = await Promise.race([once(harness.lines, "line"), once(harness.child, "close").then(() => [])]);
    if (!first) throw new Error(`The harness did not start: ${harness.errors}`);
    harness.port = JSON.parse(first).ready.port;
    harness.lines.on("line", (text) => harness.receive(text));
    harness.child.stdin.on("error", () => {});
    harness.child.on("close", () => harness.giveUp());
    return harness;
  }

  async call<Answer = unknown>(command: string, args: object = {}): Promise<Answer> {
    if (this.hasEnded) throw new Error(harnessEnded);
    const id = ++this.lastId;
    this.child.stdin.write(`${JSON.stringify({ id, command, args })}\n`);
    const line = await new Promise<Line>((resolve) => this.waiting.set(id, resolve));
    this.waiting.delete(id);
    if (line.error !== undefined) throw new Error(line.error);
    return line.ok as Answer;
  }

  /** Ends the input, and answers the exit code. */
  stop(): Promise<number | null> {
    this.child.stdin.end();
    return this.exited;
  }

  private giveUp(): void {
    this.hasEnded = true;
    for (const answer of this.waiting.values()) answer({ error: harnessEnded });
  }

  private receive(text: string): void {
    // A kill can cut the last line short.
    if (this.child.stdout.readableEnded) return;
    const line: Line = JSON.parse(text);
    if (line.id !== undefined) this.waiting.get(line.id)?.(line);
    if (line.event !== undefined) this.onEvent?.(line.event, line.payload);
  }
}
