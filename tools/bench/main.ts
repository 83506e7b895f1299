import { readdirSync } from "node:fs";
import type { Figure } from "./measure";

const suffix = ".bench.ts";
const all = readdirSync(import.meta.dirname).filter((file) => file.endsWith(suffix));
const chosen = process.argv.length > 2 ? process.argv.slice(2).map((name) => name + suffix) : all;

function row({ name, unit, measured, yardstick, limit }: Figure) {
  const amount = (value: number) => `${Number(value.toPrecision(3))} ${unit}`.trim();
  const result = measured / (yardstick ?? 1);
  const cells = {
    measured: amount(measured),
    yardstick: yardstick === undefined ? "" : amount(yardstick),
    ratio: yardstick === undefined ? "" : result.toFixed(2),
    limit: yardstick === undefined ? amount(limit) : limit.toFixed(2),
    verdict: result <= limit ? "met" : "MISSED",
  };
  return [name, cells] as const;
}

const figures: Figure[] = [];
for (const file of chosen) {
  console.error(`Running ${file}`);
  figures.push(...(await (await import(`./${file}`)).default()));
}
console.table(Object.fromEntries(figures.map(row)));
