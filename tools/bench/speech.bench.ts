import { execFileSync } from "node:child_process";
import { appendFileSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { Harness } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, median, milliseconds, peakMemory } from "./measure";

const ffmpeg = (...args: string[]) => execFileSync("ffmpeg", ["-v", "error", "-y", ...args]);

/** One minute of 44.1 kHz stereo noise, as bare MP3 frames that can be repeated. */
function minuteOfMp3(home: Home): Buffer {
  const file = join(home.path, "minute.mp3");
  ffmpeg(
    "-f",
    "lavfi",
    "-i",
    "anoisesrc=d=60:c=pink:r=44100",
    "-ac",
    "2",
    "-write_xing",
    "0",
    "-id3v2_version",
    "0",
    file,
  );
  return readFileSync(file);
}

/** Transcribes the episode in a fresh application, in the longest chunks that the page asks of a cloud service. */
async function transcribe(home: Home, outside: StandIn, episodeId: string) {
  const harness = await Harness.start(home, ["--outside", outside.address()]);
  const moments = new Map<string, number>();
  harness.onEvent = (_, payload) => {
    const { message } = payload as { message: string };
    if (!moments.has(message)) moments.set(message, performance.now());
    outside.requests.length = 0;
  };
  const before = peakMemory(harness.child.pid);
  const cloud = {
    id: "test",
    protocol: "openai",
    baseUrl: outside.address(),
    model: "test",
    chunkSecs: 600,
    needsKey: false,
  };
  await harness.call("transcribe", { episodeId, model: "base", language: "auto", cloud });
  const growth = peakMemory(harness.child.pid) - before;
  await harness.stop();
  const moment = (message: string) => moments.get(message) ?? Number.NaN;
  return { growth, decoding: moment("云端识别中") - moment("正在解码音频") };
}

/** An episode with an offline copy of that length, whose file is answered. */
function plantEpisode(home: Home, id: string, minute: Buffer, hours: number): string {
  const insert = `INSERT INTO episodes(id,show_id,guid,title) VALUES('${id}','single','','')`;
  execFileSync("sqlite3", [join(home.dataFolder, "vorlane.db"), insert]);
  const file = home.write(join(home.dataFolder, `downloads/${id}.mp3`), "");
  for (let count = 0; count < 60 * hours; count++) appendFileSync(file, minute);
  return file;
}

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  try {
    outside.serve("/audio/transcriptions", JSON.stringify({ text: "This is what was said." }));
    await (await Harness.start(home)).stop();
    const minute = minuteOfMp3(home);
    const hour = plantEpisode(home, "one", minute, 1);
    plantEpisode(home, "three", minute, 3);

    const ours = [];
    const theirs = [];
    for (let round = 0; round < 3; round++) {
      ours.push(await transcribe(home, outside, "one"));
      theirs.push(
        await milliseconds(() => ffmpeg("-i", hour, "-ar", "16000", "-ac", "1", join(home.path, "hour.wav"))),
      );
    }
    const threeHours = await transcribe(home, outside, "three");
    return [
      {
        name: "decode an hour of MP3, against ffmpeg",
        unit: "ms",
        measured: median(ours.map((run) => run.decoding)),
        yardstick: median(theirs),
        limit: 1.2,
      },
      {
        name: "memory growth, transcribing one hour",
        unit: "MB",
        measured: median(ours.map((run) => run.growth)),
        limit: 60,
      },
      { name: "memory growth, transcribing three hours", unit: "MB", measured: threeHours.growth, limit: 60 },
    ];
  } finally {
    await outside.close();
    home.remove();
  }
}
