import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { Harness } from "../../tests/e2e/support/harness";
import { Home } from "../../tests/e2e/support/home";
import { built } from "../../tests/e2e/support/program";
import { StandIn } from "../../tests/e2e/support/standIn";
import { type Figure, median, milliseconds, race } from "./measure";

function webVtt(cues: number): string {
  const time = (cue: number) => {
    const seconds = cue * 2;
    return `${Math.floor(seconds / 60)}:${seconds % 60}.000`;
  };
  const blocks = Array.from(
    { length: cues },
    (_, cue) =>
      `${time(cue)} --> ${time(cue + 1)} align:start\n<v Ann>This is cue ${cue} &amp; it goes on${cue % 3 ? "" : "."}`,
  );
  return ["WEBVTT", ...blocks].join("\n\n");
}

/** Subscribes to a show whose one episode has a transcript of that length, and answers how to import it. */
async function importer(harness: Harness, outside: StandIn, cues: number) {
  outside.serve(`/${cues}.vtt`, webVtt(cues));
  outside.serve(
    `/${cues}.xml`,
    `<rss xmlns:podcast="https://podcastindex.org/namespace/1.0"><channel><title>Show</title><item>
      <title>Episode</title><enclosure url="${outside.address(`/${cues}.mp3`)}" type="audio/mpeg"/>
      <podcast:transcript url="${outside.address(`/${cues}.vtt`)}" type="text/vtt"/>
    </item></channel></rss>`,
  );
  const { show } = await harness.call<{ show: { id: string } }>("add_subscription", {
    input: outside.address(`/${cues}.xml`),
  });
  const [episode] = await harness.call<{ id: string }[]>("list_episodes", { showId: show.id });
  return async () => {
    const transcript = await harness.call("fetch_official_transcript", { episodeId: episode?.id });
    if (!transcript) throw new Error("The transcript was not read");
  };
}

async function cachedTranslation(harness: Harness, outside: StandIn, home: Home): Promise<Figure[]> {
  outside.on("/translate_a/single", ({ body }, response) => {
    const lines = new URLSearchParams(body.toString()).get("q") ?? "";
    response.end(JSON.stringify([[[lines.replaceAll(/[a-z]+ ?/gi, "译文")]]]));
  });
  const texts = Array.from({ length: 3000 }, (_, line) => `This is line ${line} of what was said in the episode.`);
  const translate = () => harness.call("translate_texts", { texts });
  await translate();

  const requestsBefore = outside.requests.length;
  const database = join(home.dataFolder, "vorlane.db");
  const ours: number[] = [];
  const bare: number[] = [];
  for (let round = 0; round < 15; round++) {
    ours.push(await milliseconds(translate));
    bare.push(Number(execFileSync(built("cache-lookups"), [database])));
  }
  return [
    {
      name: "3,000 cached translations / bare lookups",
      unit: "ms",
      measured: median(ours),
      yardstick: median(bare),
      limit: 3,
    },
    {
      name: "requests for cached translations",
      unit: "",
      measured: outside.requests.length - requestsBefore,
      limit: 0,
    },
  ];
}

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  const harness = await Harness.start(home, ["--outside", outside.address()]);
  try {
    const long = await importer(harness, outside, 50_000);
    const short = await importer(harness, outside, 5_000);
    return [
      { name: "WebVTT import, 50,000 cues / 5,000", ...(await race(long, short, 9)), limit: 12 },
      ...(await cachedTranslation(harness, outside, home)),
    ];
  } finally {
    await harness.stop();
    await outside.close();
    home.remove();
  }
}
