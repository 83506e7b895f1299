import { readdirSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { expect } from "vitest";
import { Disk } from "./support/disk";
import { test as plainTest } from "./support/fixtures";
import { type Harness, harnessEnded } from "./support/harness";
import { Maker } from "./support/maker";
import { beginWrites, checkStored } from "./support/writes";

const test = plainTest.extend<{ maker: Maker; disk: Disk }>({
  maker: ({ home, outside }, use) => use(new Maker(home, outside)),
  disk: async ({ home }, use) => {
    const disk = await Disk.mount(home);
    await use(disk);
    await disk.kill();
  },
});

/** Whether the work was answered for before the kill. Any other failure is the test's. */
const survives = (work: Promise<unknown>) =>
  work.then(
    () => true,
    (failure: Error) => (failure.message === harnessEnded ? false : Promise.reject(failure)),
  );

const diskFull = "磁盘已满，请腾出一些空间后再试";

const position = async (app: Harness, id: string) =>
  (await app.call<{ progress: number }>("get_episode", { id })).progress;

test("200 kills at random moments lose no answered write and leave no part for a whole", { timeout: 600_000 }, async ({
  home,
  outside,
  maker,
  startHarness,
  random,
}) => {
  let app = await startHarness(maker.trusted);
  const { writes, episodeId } = await beginWrites(app, home, outside, maker);
  const aims = Object.entries(writes).map(([name, write]) => ({ name, write, span: 20, cut: 0, answered: 0 }));
  let seconds = 0;
  const keepListening = async () => {
    for (; ; seconds++) await app.call("set_progress", { id: episodeId, seconds: seconds + 1 });
  };

  for (let round = 0; round < 200 / aims.length; round++) {
    for (const aim of aims) {
      const others = aims.filter((other) => other !== aim && random() < 0.3);
      for (const { write } of [aim, ...others]) write.publishNext();
      const work = [aim.write.perform(app), ...others.map(({ write }) => write.perform(app)), keepListening()];
      const outcomes = Promise.all(work.map(survives));
      const [[answered]] = await Promise.all([outcomes, sleep(random() * aim.span).then(() => app.kill())]);
      // However fast the machine is, the span settles where two kills in three fall inside the write.
      aim.span *= answered ? 0.7 : 1.2;
      aim[answered ? "answered" : "cut"]++;

      app = await startHarness(maker.trusted);
      await checkStored(app, home, writes);
      expect(await position(app, episodeId)).toBeGreaterThanOrEqual(seconds);
    }
  }
  for (const { name, cut, answered } of aims)
    expect(Math.min(cut, answered), `kills on both sides of the ${name}`).toBeGreaterThan(0);

  await app.call("clear_temp");
  const namesIn = (folder: string) => readdirSync(join(home.dataFolder, folder)).sort();
  expect(namesIn("work")).toEqual([]);
  expect(namesIn("downloads")).toEqual([`${episodeId}.mp3`]);
  expect(namesIn(".")).toEqual(["downloads", "ui", "vorlane.db", "vorlane.db-shm", "vorlane.db-wal", "work"]);
});

test("a full disk refuses each write clearly, keeps what is stored, and is forgotten once there is room", async ({
  home,
  outside,
  maker,
  disk,
  startHarness,
}) => {
  let app = await startHarness(maker.trusted, disk.launcher);
  const { writes } = await beginWrites(app, home, outside, maker);

  // Room for a show's row but not for its episodes. What a refused write added to the database's journal is taken
  // up again by the next, so the room left must stay well below what each write needs.
  for (const bytesLeft of [32 << 10, 0]) {
    const shows = await app.call("list_shows");
    for (const [name, write] of Object.entries(writes)) {
      disk.fill(bytesLeft);
      write.publishNext();
      await expect(write.perform(app), name).rejects.toThrow(new Error(diskFull));
    }
    expect(await app.call("list_shows")).toEqual(shows);
    await expect(app.call("refresh_all")).rejects.toThrow(new Error(diskFull));
    expect(await app.call("storage_info")).toMatchObject({ temp: 0 });
    await checkStored(app, home, writes, disk.launcher);
  }

  // The user must be able to come back and delete downloads.
  await app.stop();
  app = await startHarness(maker.trusted, disk.launcher);
  await checkStored(app, home, writes, disk.launcher);

  disk.makeRoom();
  for (const write of Object.values(writes)) await write.perform(app);
  expect(await app.call("refresh_all")).toMatchObject({ shows: 3, skipped: false });
  await checkStored(app, home, writes, disk.launcher);
});

test("a read-only data folder is named as the cause, and keeps what is stored", async ({
  home,
  outside,
  maker,
  disk,
  startHarness,
}) => {
  const start = () => startHarness(maker.trusted, disk.launcher);
  const app = await start();
  const { writes } = await beginWrites(app, home, outside, maker);

  disk.makeReadOnly();
  for (const write of [writes.download, writes.bundle]) {
    write.publishNext();
    await expect(write.perform(app)).rejects.toThrow("Read-only file system");
  }
  await expect(app.call("clear_downloads")).rejects.toThrow("Read-only file system");
  await app.stop();
  await expect(start()).rejects.toThrow(/: [^\n]*Read-only file system[^\n]*\n$/);

  disk.makeWritable();
  await checkStored(await start(), home, writes, disk.launcher);
});

test("two instances that start together and both write lose nothing", async ({
  home,
  outside,
  maker,
  startHarness,
}) => {
  const apps = await Promise.all([startHarness(maker.trusted), startHarness(maker.trusted)]);
  const { writes, showId, episodeId } = await beginWrites(apps[0], home, outside, maker);
  const [rounds, reports] = [20, 10];
  const report = { episodeId, showId, seconds: 1, translated: false };

  for (let round = 0; round < rounds; round++) {
    for (const write of Object.values(writes)) write.publishNext();
    await Promise.all(
      apps.flatMap((app) => [
        ...Object.values(writes).map((write) => write.perform(app)),
        ...Array.from({ length: reports }, () => app.call("log_listen", report)),
        app.call("clear_temp"),
      ]),
    );
  }
  for (const app of apps) {
    await checkStored(app, home, writes);
    const hours = await app.call<{ seconds: number }[]>("listening_stats", { since: "" });
    expect(hours.reduce((sum, { seconds }) => sum + seconds, 0)).toBe(apps.length * rounds * reports);
  }
});
