import { spawn } from "node:child_process";
import { once } from "node:events";
import type { Readable } from "node:stream";
import { onTestFinished } from "vitest";

export interface Display {
  /** For the environment's DISPLAY. */
  name: string;
  end(): Promise<void>;
}

/** An X server of the test's own, which it can take away as a logout does. Ended with the test at the latest. */
export async function ownDisplay(): Promise<Display> {
  // The server writes its number to this descriptor once it accepts connections.
  const server = spawn("Xvfb", ["-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1680x1050x24"], {
    stdio: ["ignore", "ignore", "inherit", "pipe"],
  });
  const exited = once(server, "exit");
  const end = async () => {
    if (server.exitCode === null && server.signalCode === null) server.kill();
    await exited;
  };
  onTestFinished(end);
  let number = "";
  for await (const bytes of server.stdio[3] as Readable) {
    number += bytes;
    if (number.endsWith("\n")) break;
  }
  return { name: `:${number.trim()}`, end };
}
