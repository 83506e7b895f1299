import { once } from "node:events";
import { readdirSync, readFileSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { servePodcast } from "../../tests/e2e/services/podcast";
import { serveEmbeddedPlayer, serveVideo } from "../../tests/e2e/services/youtube";
import { AppWindow } from "../../tests/e2e/support/appWindow";
import { Home } from "../../tests/e2e/support/home";
import { prepareLibrary } from "../../tests/e2e/support/library";
import { built, Program } from "../../tests/e2e/support/program";
import { StandIn } from "../../tests/e2e/support/standIn";
import type { Figure } from "./measure";

const idleMs = 20_000;

interface Scene {
  name: string;
  feeds: (outside: StandIn, home: Home) => string[];
  /** Brings the window to the state in which it then idles. */
  reach: (app: AppWindow, outside: StandIn) => Promise<unknown>;
}

const scenes: Scene[] = [
  { name: "the empty home", feeds: () => [], reach: (app) => app.find(".empty-state") },
  {
    name: "a home with 200 shows",
    feeds: (outside) =>
      Array.from({ length: 200 }, (_, show) =>
        servePodcast(outside, { title: `Show number ${show}`, episodes: [{ title: `Episode of show ${show}` }] }),
      ),
    reach: (app) => app.find(".episode-card"),
  },
  {
    name: "a paused episode",
    feeds: (outside) => [servePodcast(outside, { title: "Paused", episodes: [{ title: "Paused one" }] })],
    async reach(app) {
      await app.click(".episode-card-body");
      await app.click(".ep-play");
      await app.until(() => (document.querySelector("audio")?.currentTime ?? 0) > 1);
      await app.click(".audio-cover.playing");
      await app.until(() => document.querySelector("audio")?.paused);
    },
  },
  {
    name: "a paused video episode",
    feeds(outside, home) {
      serveVideo(home, outside);
      return [servePodcast(outside, { title: "Paused", episodes: [{ title: "Paused one", videoId: "paused00000" }] })];
    },
    async reach(app, outside) {
      await serveEmbeddedPlayer(app, outside);
      await app.click(".episode-card-body");
      await app.click(".ep-play");
      await app.until(() => (document.querySelector<HTMLVideoElement>(".docked video")?.currentTime ?? 0) > 1);
      await app.click(".video-shield");
      await app.until(() => document.querySelector<HTMLVideoElement>(".docked video")?.paused);
    },
  },
];

/** The CPU time that each thread of the processes has used so far, in milliseconds, to the nanosecond. */
function threadTimes(processes: number[]): Map<string, number> {
  const times = new Map<string, number>();
  for (const id of processes) {
    try {
      for (const thread of readdirSync(`/proc/${id}/task`)) {
        const line = readFileSync(`/proc/${id}/task/${thread}/schedstat`, "utf8");
        times.set(thread, Number(line.split(" ")[0]) / 1e6);
      }
    } catch {
      // It has ended since it was listed.
    }
  }
  return times;
}

/** A thread that ended meanwhile takes its time with it; one that began brings all of its own. */
function cpuTimeBetween(before: Map<string, number>, after: Map<string, number>): number {
  return [...after].reduce((sum, [thread, time]) => sum + time - (before.get(thread) ?? 0), 0);
}

/** Both idle over the same seconds, so that the load of the machine falls on both alike. */
async function idleTogether(ours: () => number[], empty: () => number[]) {
  const before = [threadTimes(ours()), threadTimes(empty())] as const;
  await sleep(idleMs);
  return {
    measured: cpuTimeBetween(before[0], threadTimes(ours())),
    yardstick: cpuTimeBetween(before[1], threadTimes(empty())),
  };
}

async function idle({ name, feeds, reach }: Scene): Promise<Figure> {
  const home = new Home();
  const outside = await StandIn.start();
  await prepareLibrary(home, outside, feeds(outside, home));
  const app = await AppWindow.open(home, outside);
  const emptyWindow = new Program(home, built("empty-window"));
  try {
    await Promise.all([reach(app, outside), once(emptyWindow.lines, "line")]);
    await sleep(8000); // What was asked on opening has been answered, and the drawings of empty states rest.
    // The first of them is the driver, which waits for the next command.
    const times = await idleTogether(
      () => app.driver.processes().slice(1),
      () => emptyWindow.processes(),
    );
    return { name: `CPU time over 20 idle seconds, ${name} / empty window`, unit: "ms", ...times, limit: 20 };
  } finally {
    await Promise.all([app.kill(), emptyWindow.kill()]);
    await outside.close();
    home.remove();
  }
}

export default async function (): Promise<Figure[]> {
  const figures: Figure[] = [];
  for (const scene of scenes) figures.push(await idle(scene));
  return figures;
}
