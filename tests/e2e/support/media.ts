import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname } from "node:path";

/** Writes a steady tone, in the format that the file's extension names, and answers the file. */
export function writeTone(file: string, seconds: number, hertz = 440): string {
  mkdirSync(dirname(file), { recursive: true });
  execFileSync("ffmpeg", ["-v", "error", "-y", "-f", "lavfi", "-i", `sine=${hertz}:duration=${seconds}`, file]);
  return file;
}
