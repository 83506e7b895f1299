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

/** The application without its window, driven over JSON lines. */
export class Harness extends Program {
  port = 0;
  onEvent?: (event: string, payload: unknown) => void;
  private lastId = 0;
  private readonly waiting = new Map<number, (line: Line) => void>();

  static async start(home: Home, args: string[] = []): Promise<Harness> {
    const harness = new Harness(home, built("vorlane-harness"), args);
    const [first] = await Promise.race([
      once(harness.lines, "line"),
      once(harness.child, "close").then(() => []),
    ]);
    if (!first) throw new Error(`The harness did not start: ${harness.errors}`);
    harness.port = JSON.parse(first).ready.port;
    harness.lines.on("line", (text) => harness.receive(JSON.parse(text)));
    return harness;
  }

  async call<Answer = unknown>(
    command: string,
    args: object = {},
  ): Promise<Answer> {
    const id = ++this.lastId;
    this.child.stdin.write(`${JSON.stringify({ id, command, args })}\n`);
    const line = await new Promise<Line>((resolve) =>
      this.waiting.set(id, resolve),
    );
    this.waiting.delete(id);
    if (line.error !== undefined) throw new Error(line.error);
    return line.ok as Answer;
  }

  /** Ends the input, and answers the exit code. */
  stop(): Promise<number | null> {
    this.child.stdin.end();
    return this.exited;
  }

  private receive(line: Line): void {
    if (line.id !== undefined) this.waiting.get(line.id)?.(line);
    if (line.event !== undefined) this.onEvent?.(line.event, line.payload);
  }
}
