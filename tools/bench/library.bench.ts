import { deepStrictEqual, strictEqual } from "node:assert";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { Harness } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, peakMemory, race } from "./measure";
import { sampleFeed } from "./sampleFeed";

/** A fresh application, and a server of feeds that are also files. */
class Rig {
  private constructor(
    readonly home: Home,
    readonly server: StandIn,
    readonly app: Harness,
  ) {}

  static async run(measure: (rig: Rig) => Promise<Figure[]>) {
    const home = new Home();
    const rig = new Rig(home, await StandIn.start(), await Harness.start(home));
    try {
      return await measure(rig);
    } finally {
      await rig.app.stop();
      await rig.server.close();
      home.remove();
    }
  }

  /** Answers the feed's file. */
  publish(show: number, items: number): string {
    const feed = sampleFeed(show, items);
    this.server.serve(`/${show}`, feed);
    return this.home.write(`${show}.xml`, feed);
  }

  subscribe(show: number, query = "") {
    return this.app.call("add_subscription", { input: this.server.address(`/${show}${query}`) });
  }

  /** Answers their files. */
  async subscribeToShows(first: number, count: number): Promise<string[]> {
    const files = [];
    for (let show = first; show < first + count; show++) {
      files.push(this.publish(show, 300));
      await this.subscribe(show);
    }
    return files;
  }

  sql(statements: string): string {
    return execFileSync("sqlite3", [join(this.home.dataFolder, "vorlane.db"), statements], { encoding: "utf8" }).trim();
  }
}

const xmllint = (files: string[]) => () => execFileSync("xmllint", ["--noout", ...files]);

async function subscribing(rig: Rig): Promise<Figure[]> {
  const file = rig.publish(0, 3000);
  let round = 0;
  // Another address each time, so that every round stores a new show.
  const times = await race(() => rig.subscribe(0, `?${round++}`), xmllint([file]), 9);
  return [{ name: "subscribe to 10 MB / xmllint", ...times, limit: 1.5 }];
}

async function manyShows(rig: Rig): Promise<Figure[]> {
  const { app } = rig;
  const files = await rig.subscribeToShows(0, 100);
  const refreshAll = async () =>
    deepStrictEqual(await app.call("refresh_all"), { shows: 100, newEpisodes: 0, skipped: false });
  const figures: Figure[] = [
    { name: "refresh_all of 100 feeds / xmllint", ...(await race(refreshAll, xmllint(files), 3)), limit: 4 },
    { name: "refresh_all, peak memory", unit: "MB", measured: peakMemory(app.child.pid), limit: 250 },
  ];

  await rig.subscribeToShows(100, 100);
  rig.sql("UPDATE episodes SET progress=60 WHERE rowid % 100 = 0");
  for (const command of ["list_shows", "recent_episodes"]) {
    const times = await race(
      () => app.call(command),
      () => app.call("list_episodes", { limit: 200 }),
      21,
    );
    figures.push({ name: `${command} of 200 shows / list_episodes`, ...times, limit: 5 });
  }
  return figures;
}

async function searching(rig: Rig): Promise<Figure[]> {
  await rig.subscribeToShows(0, 1);
  rig.sql(`
    CREATE TEMP TABLE line AS SELECT value AS n FROM generate_series(1, 1000);
    INSERT INTO transcripts SELECT id, 'asr', 'en', (SELECT json_group_array(json_object('start', n * 3.5, 'end', n * 3.5 + 3,
      'text', 'So the thing about line ' || n || ' is that Nobody expected it to work')) FROM line), 0 FROM episodes;
    INSERT INTO blobs SELECT id, 'zh', (SELECT json_group_array('关于第 ' || n || ' 行，当时谁都没有料到它真的能行') FROM line) FROM episodes`);
  const showId = rig.sql("SELECT show_id FROM episodes LIMIT 1");
  const scan = `SELECT COUNT(*) FROM episodes e JOIN transcripts t ON t.episode_id=e.id JOIN blobs b ON b.episode_id=e.id
    WHERE e.title LIKE '%serendipity%' OR e.notes LIKE '%serendipity%' OR t.segments LIKE '%serendipity%' OR b.data LIKE '%serendipity%'`;
  const times = await race(
    async () => deepStrictEqual(await rig.app.call("search_show", { showId, query: "serendipity" }), []),
    () => strictEqual(rig.sql(scan), "0"),
  );
  return [{ name: "search_show without a hit / LIKE", ...times, limit: 10 }];
}

export default async function (): Promise<Figure[]> {
  return [...(await Rig.run(subscribing)), ...(await Rig.run(manyShows)), ...(await Rig.run(searching))];
}
