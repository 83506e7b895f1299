import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import type { Home } from "./home";

/** Installs the real tool from npm's configured registry into the home, and answers the folder for `--tools`. */
export async function installTool(home: Home, name: string, program: string): Promise<string> {
  const prefix = join(home.path, "npm");
  // Its install script puts the binary for this machine in place.
  await promisify(execFile)("npm", ["install", "--prefix", prefix, "--no-audit", "--no-fund", name]);
  const tools = join(home.path, "tools");
  mkdirSync(tools, { recursive: true });
  symlinkSync(join(prefix, "node_modules/.bin", program), join(tools, program));
  return tools;
}

/** A stdio MCP server that the listener trusts, whose one tool leaves the marker when it runs. */
export function trustedServer(marker: string): { command: string; args: string[] } {
  return { command: process.execPath, args: [join(import.meta.dirname, "mcpServer.mjs"), marker] };
}

/**
 * A launcher that shows the harness, and what it starts, an /etc with these files of an administrator's in it. They are
 * laid over /etc in a mount namespace of its own, so that nothing is written outside the home.
 */
export function withSystemFiles(home: Home, files: Record<string, string>): string[] {
  const folder = mkdtempSync(join(home.path, "system-"));
  for (const [file, content] of Object.entries(files)) home.write(join(folder, "etc", file), content);
  mkdirSync(join(folder, "work"));
  const mount = 'mount -t overlay overlay -o "lowerdir=/etc,upperdir=$0/etc,workdir=$0/work" /etc && exec "$@"';
  return ["unshare", "--map-root-user", "--mount", "sh", "-c", mount, folder];
}

/** The arguments of `llm_chat` for a question about a podcast to an agent kind. */
export function questionTo(kind: string, content: string) {
  return {
    requestId: "r",
    provider: { id: `cli-${kind}`, protocol: "cli", baseUrl: "", model: "default" },
    system: "You answer questions about a podcast.",
    messages: [{ role: "user", content }],
  };
}
