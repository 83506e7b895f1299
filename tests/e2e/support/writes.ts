import { execFile } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { expect } from "vitest";
import type { Harness } from "./harness";
import type { Home } from "./home";
import { type Maker, packPages } from "./maker";
import type { StandIn } from "./standIn";

/** Something that the application fetches and stores. It comes in numbered editions, each new in all its parts. */
export abstract class Write {
  private published = 0;
  private answered = 0;

  publishNext(): void {
    this.publish(++this.published);
  }

  async perform(app: Harness): Promise<void> {
    const edition = this.published;
    await this.store(app);
    this.answered = edition;
  }

  /** What is stored is one whole edition, and none older than the last that was answered for. */
  async check(app: Harness): Promise<void> {
    expect(await this.wholeEdition(app), this.constructor.name).toBeGreaterThanOrEqual(this.answered);
  }

  protected abstract publish(edition: number): void;
  protected abstract store(app: Harness): Promise<unknown>;
  protected abstract wholeEdition(app: Harness): Promise<number>;
}

const numbered = (count: number, text: (index: number) => string) =>
  Array.from({ length: count }, (_, index) => text(index));

const editionIn = (text = "") => Number(/^Edition (\d+)/.exec(text)?.[1]);

/** The newest comes first. */
const feedItem = (title: string, index: number, more = "") =>
  `<item><guid>${index}</guid><title>${title}</title><pubDate>${new Date(Date.UTC(2026, 0, -index)).toUTCString()}</pubDate>
    <enclosure url="https://pod.example/audio.mp3"/>${more}</item>`;

const titlesOf = async (app: Harness, showId: string) =>
  (await app.call<{ title: string }[]>("list_episodes", { showId })).map(({ title }) => title);

class Refresh extends Write {
  showId = "";

  constructor(private readonly outside: StandIn) {
    super();
  }

  private titles = (edition: number) => numbered(100, (index) => `Edition ${edition}, episode ${index}`);

  protected publish(edition: number) {
    const items = this.titles(edition).map((title, index) =>
      feedItem(
        title,
        index,
        `<description>${title.repeat(80)}</description>
        <p:transcript url="https://pod.example/transcript.vtt" type="text/vtt"/>`,
      ),
    );
    this.outside.serve(
      "pod.example/feed",
      `<rss xmlns:p="https://podcastindex.org/namespace/1.0"><channel><title>Edition ${edition}, Tides</title>
        ${items.join("")}</channel></rss>`,
    );
  }

  protected store(app: Harness) {
    return app.call("refresh_show", { id: this.showId });
  }

  protected async wholeEdition(app: Harness) {
    const titles = await titlesOf(app, this.showId);
    const edition = editionIn(titles[0]);
    expect(titles).toEqual(this.titles(edition));
    const shows = await app.call<{ id: string; title: string }[]>("list_shows");
    const show = shows.find(({ id }) => id === this.showId);
    expect(editionIn(show?.title), "the show is of the same edition as its episodes").toBe(edition);
    return edition;
  }
}

/** Each edition is a show of its own, at an address of its own. */
class Subscription extends Write {
  private latest = 0;

  constructor(private readonly outside: StandIn) {
    super();
  }

  // As many as a feed gives, each with notes, so that writing them takes a while.
  private titles = (edition: number) => numbered(300, (index) => `Show ${edition}, episode ${index}`);

  protected publish(edition: number) {
    this.latest = edition;
    const items = this.titles(edition).map((title, index) =>
      feedItem(title, index, `<description>${title.repeat(20)}</description>`),
    );
    this.outside.serve(
      `pod.example/shows/${edition}`,
      `<rss><channel><title>Show ${edition}</title>${items.join("")}</channel></rss>`,
    );
  }

  protected store(app: Harness) {
    return app.call("add_subscription", { input: `https://pod.example/shows/${this.latest}` });
  }

  /** Every show that is listed has all its episodes. */
  protected async wholeEdition(app: Harness) {
    const shows = await app.call<{ id: string; title: string }[]>("list_shows");
    let newest = 0;
    for (const { id, title } of shows) {
      const edition = Number(/^Show (\d+)$/.exec(title)?.[1] ?? 0);
      if (edition === 0) continue;
      expect(await titlesOf(app, id), title).toEqual(this.titles(edition));
      newest = Math.max(newest, edition);
    }
    return newest;
  }
}

class TranscriptSave extends Write {
  constructor(
    private readonly outside: StandIn,
    private readonly episodeId: string,
  ) {
    super();
  }

  private lines = (edition: number) =>
    numbered(400, (index) => `Edition ${edition}, line ${index}, ${"and so on ".repeat(30)}to its end.`);

  protected publish(edition: number) {
    const cues = this.lines(edition).map((line, index) => `${index}:00.000 --> ${index}:30.000\n${line}\n\n`);
    this.outside.serve("pod.example/transcript.vtt", cues.join(""));
  }

  protected store(app: Harness) {
    return app.call("fetch_official_transcript", { episodeId: this.episodeId });
  }

  protected async wholeEdition(app: Harness) {
    const { segments } = await app.call<{ segments: { text: string }[] }>("load_transcript", {
      episodeId: this.episodeId,
    });
    const edition = editionIn(segments[0]?.text);
    expect(segments.map(({ text }) => text)).toEqual(this.lines(edition));
    return edition;
  }
}

class Download extends Write {
  constructor(
    private readonly outside: StandIn,
    private readonly episodeId: string,
  ) {
    super();
  }

  private audio = (edition: number) => Buffer.alloc(1 << 20, `Edition ${edition} `);

  protected publish(edition: number) {
    this.outside.serve("pod.example/audio.mp3", this.audio(edition));
  }

  protected store(app: Harness) {
    return app.call("download_episode", { episodeId: this.episodeId });
  }

  protected async wholeEdition(app: Harness) {
    const copies = await app.call<{ path: string }[]>("list_downloads");
    expect(copies).toHaveLength(1);
    const copy = readFileSync(app.reach(copies[0]?.path ?? ""));
    const edition = editionIn(copy.toString("utf8", 0, 20));
    expect(copy.equals(this.audio(edition)), "the copy is whole").toBe(true);
    return edition;
  }
}

class BundleStaging extends Write {
  private readonly files = ["index.html", ...numbered(20, (index) => `${index}.js`)];
  private readonly content = "A page. ".repeat(2000);
  private readonly archive: Buffer;

  constructor(
    private readonly home: Home,
    private readonly maker: Maker,
  ) {
    super();
    for (const file of this.files) home.write(join("pages", file), this.content);
    this.archive = packPages(join(home.path, "pages"));
  }

  protected publish(edition: number) {
    this.maker.publishBundle(edition, this.archive);
  }

  protected store(app: Harness) {
    return app.call("ui_check");
  }

  protected async wholeEdition(app: Harness) {
    await app.call("ui_ready");
    const folder = app.reach(join(this.home.dataFolder, "ui"));
    const state = JSON.parse(readFileSync(join(folder, "state.json"), "utf8"));
    const builds: number[] = [state.staged, state.committed].filter(Boolean);
    // Only the bundle that is being served may stay beside the newest.
    expect(readdirSync(folder).sort().join(" ")).toMatch(/^(\d+ ){1,2}install-id state.json$/);
    for (const build of builds) {
      const isWhole = (file: string) => readFileSync(join(folder, String(build), file), "utf8") === this.content;
      expect(this.files.filter(isWhole)).toEqual(this.files);
    }
    return Math.max(...builds);
  }
}

/** Subscribes to a show, and stores a first edition of everything. */
export async function beginWrites(app: Harness, home: Home, outside: StandIn, maker: Maker) {
  const refresh = new Refresh(outside);
  refresh.publishNext();
  const { show } = await app.call<{ show: { id: string } }>("add_subscription", { input: "https://pod.example/feed" });
  refresh.showId = show.id;
  const [episode] = await app.call<{ id: string }[]>("list_episodes");
  const episodeId = episode?.id ?? "";

  const writes = {
    refresh,
    subscription: new Subscription(outside),
    transcript: new TranscriptSave(outside, episodeId),
    download: new Download(outside, episodeId),
    bundle: new BundleStaging(home, maker),
  };
  for (const write of Object.values(writes)) {
    write.publishNext();
    await write.perform(app);
  }
  return { writes, showId: show.id, episodeId };
}

export async function checkStored(app: Harness, home: Home, writes: Record<string, Write>, launcher: string[] = []) {
  const database = join(home.dataFolder, "vorlane.db");
  const [integrity] = await Promise.all([
    promisify(execFile)("env", [...launcher, "sqlite3", "-readonly", database, "PRAGMA integrity_check"]),
    ...Object.values(writes).map((write) => write.check(app)),
  ]);
  expect(integrity.stdout).toBe("ok\n");
}
