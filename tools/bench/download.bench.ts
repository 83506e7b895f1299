import { execFile } from "node:child_process";
import { rm } from "node:fs/promises";
import { join } from "node:path";
import { promisify } from "node:util";
import { Harness } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, peakMemory, race } from "./measure";

const run = promisify(execFile);

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  outside.serve("/long.mp3", Buffer.alloc(500_000_000, "sound"));
  const address = outside.address("/long.mp3");
  const harness = await Harness.start(home);
  await run("sqlite3", [
    join(home.dataFolder, "vorlane.db"),
    `INSERT INTO episodes(id,show_id,guid,title,audio_url) VALUES('long','single','','','${address}')`,
  ]);

  const memoryBefore = peakMemory(harness.child.pid);
  const curlsCopy = join(home.path, "long.mp3");
  const times = await race(
    () => harness.call("download_episode", { episodeId: "long" }),
    // The product flushes its copy to disk before it keeps it; so does the yardstick.
    async () => {
      await run("curl", ["--silent", "--fail", "-o", curlsCopy, address], { env: home.environment });
      await run("sync", ["--data", curlsCopy]);
    },
    5,
    // Overwriting a file costs more than writing a new one.
    () => Promise.all([harness.call("clear_downloads"), rm(curlsCopy)]),
  );
  const growth = peakMemory(harness.child.pid) - memoryBefore;

  await harness.stop();
  await outside.close();
  home.remove();
  return [
    { name: "saving 500 MB / curl -o and a flush", ...times, limit: 1.3 },
    { name: "memory growth while saving 500 MB", unit: "MB", measured: growth, limit: 30 },
  ];
}
