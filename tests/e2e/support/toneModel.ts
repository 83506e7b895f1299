import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Home } from "./home";

/**
 * Installs the model of tools/tone-model.mjs as the built-in model "base". For every 30 seconds of a 440 Hz tone it
 * says "The tone is low." and "Grüße from toy!", in the language "de".
 */
export function plantToneModel(home: Home): void {
  const folder = join(home.dataFolder, "models");
  mkdirSync(folder, { recursive: true });
  const script = join(import.meta.dirname, "../../../tools/tone-model.mjs");
  execFileSync(process.execPath, [script, join(folder, "ggml-base-q5_1.bin")]);
}
