import { execFile } from "node:child_process";
import { mkdirSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";

/** Installs a real tool from npm's configured registry into the folder, and answers the folder for `--tools`. */
export async function installFromNpm(folder: string, name: string, program: string): Promise<string> {
  const prefix = join(folder, "npm");
  // An install script may put the binary for this machine in place.
  await promisify(execFile)("npm", ["install", "--prefix", prefix, "--no-audit", "--no-fund", name]);
  const tools = join(folder, "tools");
  mkdirSync(tools, { recursive: true });
  symlinkSync(join(prefix, "node_modules/.bin", program), join(tools, program));
  return tools;
}
