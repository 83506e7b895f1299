import { type ChildProcessWithoutNullStreams, spawn } from "node:child_process";
import { once } from "node:events";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { createInterface, type Interface } from "node:readline";
import type { Home } from "./home";
import { waitFor } from "./wait";

export const built = (name: string) => join(import.meta.dirname, "../../../build", name);

/** A child process in a group of its own, in a home's environment. */
export class Program {
  readonly child: ChildProcessWithoutNullStreams;
  readonly lines: Interface;
  readonly exited: Promise<number | null>;
  errors = "";

  constructor(home: Home, command: string, args: string[] = []) {
    this.child = spawn(command, args, { env: home.environment, cwd: home.path, detached: true });
    this.lines = createInterface({ input: this.child.stdout });
    this.exited = once(this.child, "exit").then(([code]) => code);
    this.child.stderr.on("data", (text) => {
      this.errors += text;
    });
  }

  /** The ids of the program and of everything that it started. */
  processes(): number[] {
    return this.child.pid === undefined ? [] : family(this.child.pid);
  }

  /** The process of the window's page, inside its sandbox. */
  pageProcess(): number | undefined {
    return this.processes().find(
      (id) => ifStillThere(() => readFileSync(`/proc/${id}/comm`, "utf8")) === "WebKitWebProces\n",
    );
  }

  /** The path to a file as the program sees it, which may have mounts of its own. */
  reach(file: string): string {
    return join(`/proc/${this.child.pid}/root`, file);
  }

  /** Asks the program to end, as a logout or a terminal would, and answers its exit code. */
  terminate(signal: NodeJS.Signals): Promise<number | null> {
    this.child.kill(signal);
    return this.exited;
  }

  /** Ends the whole group, and waits until none of it holds a port or writes a file any more. */
  async kill(): Promise<void> {
    const processes = this.processes();
    for (const id of [-(this.child.pid ?? Number.NaN), ...processes]) ifStillThere(() => process.kill(id, "SIGKILL"));
    await this.exited;
    await waitFor("the processes to end", () => !processes.some(isRunning));
  }
}

function ifStillThere<Value>(action: () => Value): Value | undefined {
  try {
    return action();
  } catch {
    return undefined;
  }
}

function family(id: number): number[] {
  const threads = ifStillThere(() => readdirSync(`/proc/${id}/task`));
  if (!threads) return [];
  const lists = threads.map((thread) =>
    ifStillThere(() => readFileSync(`/proc/${id}/task/${thread}/children`, "utf8")),
  );
  const children = lists.join(" ").split(" ").filter(Boolean).map(Number);
  return [id, ...children.flatMap(family)];
}

/** An orphan can stay a zombie where nothing reaps it. It has let go of everything once its last thread has ended. */
export function isRunning(id: number): boolean {
  const status = ifStillThere(() => readFileSync(`/proc/${id}/status`, "utf8"));
  return status !== undefined && !(/^State:\tZ/m.test(status) && /^Threads:\t1$/m.test(status));
}
