import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import type { Harness } from "../../tests/e2e/support/harness";
import type { Home } from "../../tests/e2e/support/home";
import { type Maker, packPages } from "../../tests/e2e/support/maker";
import type { StandIn } from "../../tests/e2e/support/standIn";
import { endsInUncommittedPages } from "./journal";

export interface Bench {
  home: Home;
  outside: StandIn;
  maker: Maker;
  database: string;
}

/** One kind of write, done again in every round: round 0 is whole, and times how long one takes. */
export interface Scenario {
  prepare?(app: Harness): Promise<void>;
  write(app: Harness, round: number): Promise<unknown>;
  /** Read before the restart: whether the kill left the write half done, in the journal or in a working file. */
  cutMidWrite(): boolean;
  /** What the restarted application shows amiss. `answered` is the last round whose write was answered. */
  check(app: Harness, answered: number, round: number): Promise<string[]>;
}

const editionOf = (text = "") => Number(/^Edition (\d+)/.exec(text)?.[1] ?? -1);
const edition = (round: number, bytes: number) => Buffer.alloc(bytes, `Edition ${round} `);
const filesBelow = (folder: string) =>
  existsSync(folder) ? readdirSync(folder, { recursive: true, encoding: "utf8" }) : [];
const hasWorkingFile = (folder: string) => filesBelow(folder).some((name) => /\.(part|tmp)$/.test(name));

/** What a stored edition lacks, when it is older than the last answered or not whole. */
function amiss(what: string, stored: Buffer | string | undefined, answered: number, bytes: number): string[] {
  if (stored === undefined) return answered > 0 ? [`${what} is gone`] : [];
  const round = editionOf(stored.toString("utf8", 0, 20));
  if (round < answered) return [`${what} is of round ${round}, older than the answered ${answered}`];
  const whole = edition(round, bytes);
  return whole.equals(Buffer.from(stored)) ? [] : [`${what} has ${stored.length} of ${whole.length} bytes`];
}

const readIf = (file: string) => (existsSync(file) ? readFileSync(file) : undefined);

/** What a killed download left in "work" is the listener's to clear, and clearing it must leave nothing. */
async function clearWork(app: Harness, home: Home): Promise<string[]> {
  await app.call("clear_temp");
  const left = filesBelow(join(home.dataFolder, "work"));
  return left.length > 0 ? [`clear_temp left ${left.join(", ")}`] : [];
}

/** A show whose one episode has an audio file and a published transcript. */
async function subscribeToOneEpisode(outside: StandIn, app: Harness): Promise<string> {
  outside.serve(
    "pod.example/feed",
    `<rss xmlns:p="https://podcastindex.org/namespace/1.0"><channel><title>Tides</title><item><guid>1</guid>
      <title>One</title><enclosure url="https://pod.example/audio.mp3"/>
      <p:transcript url="https://pod.example/transcript.vtt" type="text/vtt"/></item></channel></rss>`,
  );
  await app.call("add_subscription", { input: "https://pod.example/feed" });
  const [episode] = await app.call<{ id: string }[]>("list_episodes");
  return episode?.id ?? "";
}

function subscription({ outside, database }: Bench): Scenario {
  const itemCount = 4000;
  // Long notes, so that writing the episodes takes a while.
  const feed = (show: number) => {
    const items = Array.from({ length: itemCount }, (_, index) => {
      const title = `Show ${show}, episode ${index}`;
      return `<item><guid>${index}</guid><title>${title}</title><enclosure url="https://pod.example/${index}.mp3"/>
        <description>${title.repeat(400)}</description></item>`;
    });
    return `<rss><channel><title>Show ${show}</title>${items.join("")}</channel></rss>`;
  };
  const episodesOf = (app: Harness, showId: string) =>
    app.call<unknown[]>("list_episodes", { showId, limit: itemCount }).then(({ length }) => length);
  // As many as one whole subscription stores.
  let whole = 0;
  return {
    async prepare(app) {
      outside.serve("pod.example/whole", feed(-1));
      const { show } = await app.call<{ show: { id: string } }>("add_subscription", {
        input: "https://pod.example/whole",
      });
      whole = await episodesOf(app, show.id);
    },
    write(app, round) {
      outside.serve(`pod.example/shows/${round}`, feed(round));
      return app.call("add_subscription", { input: `https://pod.example/shows/${round}` });
    },
    cutMidWrite: () => endsInUncommittedPages(database),
    async check(app, answered) {
      const faults = [];
      const titles = new Set<string>();
      for (const { id, title } of await app.call<{ id: string; title: string }[]>("list_shows")) {
        titles.add(title);
        const count = await episodesOf(app, id);
        if (count < whole) faults.push(`${title} has ${count} of ${whole} episodes`);
      }
      if (!titles.has(`Show ${answered}`)) faults.push(`the answered Show ${answered} is not listed`);
      return faults;
    },
  };
}

/** A settings object or a blob, each several megabytes. */
function storedText(kind: "settings" | "blob", { database }: Bench): Scenario {
  const bytes = 8 << 20;
  const text = (round: number) => edition(round, bytes).toString();
  return {
    write: (app, round) =>
      kind === "settings"
        ? app.call("set_settings", { settings: { text: text(round) } })
        : app.call("set_blob", { episodeId: "e", kind: "notes", data: text(round) }),
    cutMidWrite: () => endsInUncommittedPages(database),
    async check(app, answered) {
      const stored =
        kind === "settings"
          ? (await app.call<{ text: string } | null>("get_settings"))?.text
          : await app.call<string | null>("get_blob", { episodeId: "e", kind: "notes" });
      return amiss(`the ${kind}`, stored ?? undefined, answered, bytes);
    },
  };
}

/** Many short listens at once, each of one second. */
function listening({ database }: Bench): Scenario {
  const calls = 300;
  let [sent, answered] = [0, 0];
  return {
    write: (app) =>
      Promise.all(
        Array.from({ length: calls }, () => {
          sent++;
          const listen = { episodeId: "e", showId: "s", seconds: 1, translated: false };
          return app.call("log_listen", listen).then(() => answered++);
        }),
      ),
    cutMidWrite: () => endsInUncommittedPages(database),
    async check(app) {
      const rows = await app.call<{ seconds: number }[]>("listening_stats", { since: "2000-01-01" });
      const stored = rows.reduce((sum, { seconds }) => sum + seconds, 0);
      return stored < answered || stored > sent
        ? [`${stored} seconds logged, of ${answered} answered, ${sent} sent`]
        : [];
    },
  };
}

/** What stands in Downloads, where the listener finds it. */
function downloadsFolder(home: Home, pattern: RegExp) {
  const folder = join(home.path, "Downloads");
  mkdirSync(folder, { recursive: true });
  return {
    folder,
    files: () => readdirSync(folder).filter((name) => pattern.test(name)),
    leftovers: () => readdirSync(folder).filter((name) => !pattern.test(name)),
    /** After each check, so that a trace is counted in the round that left it. */
    empty: () => {
      for (const name of readdirSync(folder)) rmSync(join(folder, name));
    },
  };
}

function poster({ home }: Bench): Scenario {
  const bytes = 24 << 20;
  const downloads = downloadsFolder(home, /^poster( \d+)?\.png$/);
  return {
    write: (app, round) => app.call("save_image", { name: "poster", base64: edition(round, bytes).toString("base64") }),
    cutMidWrite: () =>
      downloads.leftovers().length > 0 ||
      downloads.files().some((name) => readFileSync(join(downloads.folder, name)).length < bytes),
    async check() {
      const faults = downloads
        .files()
        .flatMap((name) => amiss(name, readFileSync(join(downloads.folder, name)), 0, bytes));
      downloads.empty();
      return faults;
    },
  };
}

function opml({ home, outside }: Bench): Scenario {
  const downloads = downloadsFolder(home, /^Vorlane-\d{8}\.opml$/);
  const showCount = 100;
  return {
    async prepare(app) {
      for (let show = 0; show < showCount; show++) {
        const item = '<item><guid>1</guid><title>One</title><enclosure url="https://pod.example/1.mp3"/></item>';
        outside.serve(`pod.example/shows/${show}`, `<rss><channel><title>Show ${show}</title>${item}</channel></rss>`);
        await app.call("add_subscription", { input: `https://pod.example/shows/${show}` });
      }
    },
    write: (app) => app.call("export_opml"),
    cutMidWrite: () => downloads.leftovers().length > 0,
    async check() {
      const faults = downloads.files().flatMap((name) => {
        const outlines = readFileSync(join(downloads.folder, name), "utf8").match(/<outline /g)?.length ?? 0;
        return outlines === showCount ? [] : [`${name} has ${outlines} of ${showCount} shows`];
      });
      downloads.empty();
      return faults;
    },
  };
}

function episodeDownload({ home, outside }: Bench): Scenario {
  const bytes = 48 << 20;
  let episodeId = "";
  return {
    async prepare(app) {
      episodeId = await subscribeToOneEpisode(outside, app);
    },
    write(app, round) {
      outside.serve("pod.example/audio.mp3", edition(round, bytes), "audio/mpeg");
      return app.call("download_episode", { episodeId });
    },
    cutMidWrite: () => hasWorkingFile(join(home.dataFolder, "work")),
    async check(app, answered) {
      const copies = await app.call<{ path: string }[]>("list_downloads");
      const faults = copies.length > 1 ? [`${copies.length} copies of one episode`] : [];
      faults.push(...amiss("the offline copy", copies[0] && readFileSync(copies[0].path), answered, bytes));
      return [...faults, ...(await clearWork(app, home))];
    },
  };
}

function modelDownload({ home, outside }: Bench): Scenario {
  const bytes = 48 << 20;
  const installed = join(home.dataFolder, "models/qwen3-asr-0.6b-q8_0.gguf");
  const model = (round: number) => Buffer.concat([Buffer.from("GGUF"), edition(round, bytes - 4)]);
  return {
    async write(app, round) {
      outside.serve("/cstr/qwen3-asr-0.6b-GGUF/resolve/main/qwen3-asr-0.6b-q8_0.gguf", model(round));
      await app.call("delete_model", { id: "qwen3-asr" });
      return app.call("download_model", { id: "qwen3-asr", mirrorFirst: false });
    },
    cutMidWrite: () => hasWorkingFile(join(home.dataFolder, "work")),
    async check(app, answered, round) {
      const models = await app.call<{ id: string; installed: boolean }[]>("asr_models");
      const listed = models.find(({ id }) => id === "qwen3-asr")?.installed ?? false;
      const stored = readIf(installed)?.subarray(4);
      const faults = listed === !!stored ? [] : [`listed as installed: ${listed}, file there: ${!!stored}`];
      // Each round deletes the model first, so it must be there only when this round was answered.
      if (stored || answered === round) faults.push(...amiss("the model", stored, answered, bytes - 4));
      return [...faults, ...(await clearWork(app, home))];
    },
  };
}

function toolInstallation({ home, outside }: Bench): Scenario {
  const program = join(home.dataFolder, "bin/yt-dlp");
  const release = "/yt-dlp/yt-dlp/releases/latest/download";
  const bytes = 24 << 20;
  // A script that answers its version, and is long enough to be caught while it is written.
  const tool = (round: number) => {
    const script = `#!/bin/sh\n# Edition ${round}\necho 2026.01.0${round % 10}\nexit 0\n`;
    return Buffer.concat([Buffer.from(script), Buffer.alloc(bytes - script.length, "#")]);
  };
  const editionOfTool = (bytes: Buffer) => Number(/# Edition (\d+)/.exec(bytes.toString("utf8", 0, 40))?.[1]);
  return {
    write(app, round) {
      const bytes = tool(round);
      outside.serve(`${release}/yt-dlp_linux`, bytes);
      const digest = createHash("sha256").update(bytes).digest("hex");
      outside.serve(`${release}/SHA2-256SUMS`, `${digest}  yt-dlp_linux\n`);
      rmSync(program, { force: true });
      return app.call("prepare_youtube");
    },
    cutMidWrite: () => hasWorkingFile(join(home.dataFolder, "work")),
    async check(app, answered, round) {
      const stored = readIf(program);
      const faults = !stored && answered === round ? ["bin/yt-dlp is gone"] : [];
      if (stored && !stored.equals(tool(editionOfTool(stored)))) faults.push(`bin/yt-dlp has ${stored.length} bytes`);
      return [...faults, ...(await clearWork(app, home))];
    },
  };
}

function bundleStaging({ home, maker }: Bench): Scenario {
  const files = ["index.html", ...Array.from({ length: 200 }, (_, index) => `${index}.js`)];
  const content = "A page. ".repeat(8000);
  for (const file of files) home.write(join("pages", file), content);
  const archive = packPages(join(home.path, "pages"));
  const folder = join(home.dataFolder, "ui");
  return {
    write(app, round) {
      maker.publishBundle(round + 1, archive);
      return app.call("ui_check");
    },
    cutMidWrite: () => existsSync(folder) && readdirSync(folder).some((name) => name.endsWith(".tmp")),
    async check(app) {
      await app.call("ui_ready");
      const state = JSON.parse(readFileSync(join(folder, "state.json"), "utf8"));
      const builds: number[] = [state.staged, state.committed].filter(Boolean);
      return builds.flatMap((build) => {
        const isWhole = (file: string) => readIf(join(folder, String(build), file))?.toString() === content;
        const lacking = files.filter((file) => !isWhole(file));
        return lacking.length > 0 ? [`bundle ${build} lacks ${lacking.length} of ${files.length} files`] : [];
      });
    },
  };
}

function transcript({ outside, database }: Bench): Scenario {
  const lineCount = 4000;
  const lines = (round: number) =>
    Array.from({ length: lineCount }, (_, index) => `Edition ${round}, line ${index}, ${"and so on ".repeat(30)}.`);
  let episodeId = "";
  return {
    async prepare(app) {
      episodeId = await subscribeToOneEpisode(outside, app);
    },
    write(app, round) {
      const cues = lines(round).map((line, index) => `${index}:00.000 --> ${index}:30.000\n${line}\n\n`);
      outside.serve("pod.example/transcript.vtt", `WEBVTT\n\n${cues.join("")}`);
      return app.call("fetch_official_transcript", { episodeId });
    },
    cutMidWrite: () => endsInUncommittedPages(database),
    async check(app, answered) {
      const stored = await app.call<{ segments: { text: string }[] } | null>("load_transcript", { episodeId });
      const texts = stored?.segments.map(({ text }) => text) ?? [];
      const round = editionOf(texts[0]);
      if (round < answered) return [`the transcript is of round ${round}, older than the answered ${answered}`];
      const whole = JSON.stringify(texts) === JSON.stringify(lines(round));
      return stored && !whole ? [`the transcript has ${texts.length} of ${lineCount} lines`] : [];
    },
  };
}

export const scenarios: Record<string, (bench: Bench) => Scenario> = {
  subscription,
  settings: (bench) => storedText("settings", bench),
  blob: (bench) => storedText("blob", bench),
  listening,
  poster,
  opml,
  episodeDownload,
  modelDownload,
  toolInstallation,
  bundleStaging,
  transcript,
};
