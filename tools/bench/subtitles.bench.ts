import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { servePodcast } from "../../tests/e2e/services/podcast";
import { AppWindow } from "../../tests/e2e/support/appWindow";
import { Home } from "../../tests/e2e/support/home";
import { prepareLibrary } from "../../tests/e2e/support/library";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, median } from "./measure";

const sizes = [100, 300, 3000];
const titleOf = (size: number) => `共 ${size} 句的节目`;

/** Gives each episode as many translated lines as its title says. They pass quickly: a second each. */
function storeTranscripts(home: Home) {
  const statements = sizes.map((size) => {
    const numbers = [...Array(size).keys()];
    const segments = numbers.map((start) => ({
      start,
      end: start + 1,
      text: `Sentence ${start} goes on for about as long as people talk between two breaths.`,
    }));
    const items = numbers.map((number) => `第 ${number} 句话，差不多就是两次换气之间说的那么长。`);
    const episode = `FROM episodes WHERE title = '${titleOf(size)}'`;
    return `INSERT INTO transcripts (episode_id, source, language, segments, created_at)
        SELECT id, 'rss', 'en', '${JSON.stringify(segments)}', 0 ${episode};
      INSERT INTO blobs (episode_id, kind, data) SELECT id, 'zh', '${JSON.stringify(items)}' ${episode};`;
  });
  execFileSync("sqlite3", [join(home.dataFolder, "vorlane.db")], { input: statements.join("") });
}

async function play(app: AppWindow, size: number) {
  await app.click(".sidebar-show");
  await app.click(".episode-row", titleOf(size));
  await app.click(".audio-cover");
  await app.find(".audio-cover.playing");
  await app.find(".line.active .line-translation");
}

// These run in the page.

/** From a click on the tab to the frame after the lines are there. */
async function openingTime() {
  const frame = () => new Promise(requestAnimationFrame);
  const tabs = document.querySelectorAll<HTMLElement>(".ep-panel-tabs [role=tab]");
  tabs[1]?.click();
  await new Promise((resolve) => setTimeout(resolve, 300));
  await frame();
  const start = performance.now();
  tabs[0]?.click();
  while (!document.querySelector(".line-translation")) await frame();
  await frame();
  return performance.now() - start;
}

/** The mean, so that the frames in which the line changes count too. */
async function frameTime() {
  const start = await new Promise<number>(requestAnimationFrame);
  let frames = 1;
  while ((await new Promise<number>(requestAnimationFrame)) - start < 4000) frames++;
  return (performance.now() - start) / frames;
}

/** React leaves the properties of its last rendering on each element, as a new object every time. */
async function rowsRenderedByNextLine() {
  const rows = [...document.querySelectorAll(".line")];
  const rendering = (row: Element) => Object.entries(row).find(([key]) => key.startsWith("__reactProps"))?.[1];
  const before = rows.map(rendering);
  const active = document.querySelector(".line.active");
  await new Promise((onChange) => new MutationObserver(onChange).observe(active ?? document, { attributes: true }));
  return rows.filter((row, index) => rendering(row) !== before[index]).length;
}

/** Selects from the first line to the end of the list, which draws every line, and counts those that the selection misses. */
async function linesMissedBySelection(size: number) {
  const blocks = [...document.querySelectorAll(".line-block")];
  const [first = document, last = document] = [blocks[0], blocks.at(-1)];
  getSelection()?.setBaseAndExtent(first, 0, last.parentNode ?? last, blocks.length);
  const deadline = performance.now() + 30_000;
  while (document.querySelector(".line-block:empty") && performance.now() < deadline)
    await new Promise(requestAnimationFrame);
  const selected = String(getSelection()).match(/Sentence/g)?.length ?? 0;
  getSelection()?.removeAllRanges();
  return size - selected;
}

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  const episodes = sizes.map((size) => ({ title: titleOf(size), seconds: 300 }));
  await prepareLibrary(home, outside, [servePodcast(outside, { title: "电台", episodes })]);
  storeTranscripts(home);
  const app = await AppWindow.open(home, outside);

  const samples: Record<string, number[]> = {};
  const record = (name: string, value: number) => {
    samples[name] = [...(samples[name] ?? []), value];
  };
  try {
    for (let round = 0; round < 3; round++) {
      for (const size of sizes) {
        await play(app, size);
        for (let turn = 0; turn < 3; turn++) record(`opening ${size}`, await app.run(openingTime));
        if (size === 300) continue;
        record(`frame ${size}`, await app.run(frameTime));
        record(`missed ${size}`, await app.run(linesMissedBySelection, size));
        record(`rows ${size}`, await app.run(rowsRenderedByNextLine));
        record(`drawn ${size}`, await app.run(frameTime));
      }
    }
  } finally {
    await app.kill();
    await outside.close();
    home.remove();
  }

  const worst = (name: string) => ({ unit: "", measured: Math.max(...(samples[`${name} 3000`] ?? [])) }) as const;
  const against = (size: number, name: string) =>
    ({
      unit: "ms",
      measured: median(samples[`${name} 3000`] ?? []),
      yardstick: median(samples[`${name} ${size}`] ?? []),
    }) as const;
  return [
    { name: "rows rendered when the line changes", ...worst("rows"), limit: 2 },
    { name: "frame time, 3,000 lines / 100", ...against(100, "frame"), limit: 1.2 },
    { name: "the same once every line was drawn", ...against(100, "drawn"), limit: 1.2 },
    { name: "opening the pane, 3,000 lines / 300", ...against(300, "opening"), limit: 3 },
    { name: "lines missed by a selection of 3,000", ...worst("missed"), limit: 0 },
  ];
}
