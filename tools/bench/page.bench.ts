import { readFileSync } from "node:fs";
import { servePodcast } from "../../tests/e2e/services/podcast";
import { serveTranslation } from "../../tests/e2e/services/translation";
import { AppWindow } from "../../tests/e2e/support/appWindow";
import { Home } from "../../tests/e2e/support/home";
import { prepareLibrary } from "../../tests/e2e/support/library";
import { built } from "../../tests/e2e/support/program";
import { StandIn } from "../../tests/e2e/support/standIn";
import { launch, launchEmptyWindow } from "./launch";
import { type Figure, median } from "./measure";

const showCount = 200;
const episodesPerShow = 300;

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  try {
    await fillLibrary(home, outside);
    return [await launchToHome(home, outside), await redrawnByTime(home, outside), ...entryModule()];
  } finally {
    await outside.close();
    home.remove();
  }
}

async function fillLibrary(home: Home, outside: StandIn) {
  const feeds = Array.from({ length: showCount }, (_, show) =>
    servePodcast(outside, {
      title: `Show number ${show}`,
      episodes: Array.from({ length: episodesPerShow }, (_, episode) => ({
        title: `Episode ${episode} of show ${show}, in which much is said`,
        notes: "A paragraph of notes. ".repeat(30),
        cover: outside.address("/episode.png"),
      })),
    }),
  );
  await prepareLibrary(home, outside, feeds);
  // As over a real network, the refresh at the start is still waiting when the view is drawn.
  for (const feed of feeds) outside.on(new URL(feed).pathname, () => {});
}

/** A card's picture loads lazily, so the request for it shows from outside that the cards are on screen. */
async function launchToHome(home: Home, outside: StandIn): Promise<Figure> {
  // The page must not reach out to other machines while it is measured.
  home.environment.all_proxy = "http://127.0.0.1:1";
  home.environment.no_proxy = "localhost,127.0.0.1";
  const cardsDrawn = () =>
    new Promise((resolve) => outside.on("/episode.png", (_, response) => resolve(response.writeHead(404).end())));
  const ours: number[] = [];
  const empty: number[] = [];
  for (let round = 0; round < 7; round++) {
    ours.push((await launch(home, "vorlane", cardsDrawn)).time);
    empty.push((await launchEmptyWindow(home)).time);
  }
  return {
    name: "launch to a drawn home view, 60,000 episodes / empty window",
    unit: "ms",
    measured: median(ours),
    yardstick: median(empty),
    limit: 1.6,
  };
}

async function redrawnByTime(home: Home, outside: StandIn): Promise<Figure> {
  serveTranslation(outside);
  const app = await AppWindow.open(home, outside);
  try {
    await app.click(".episode-card-body");
    await app.click(".ep-play");
    await app.until(() => (document.querySelector("audio")?.currentTime ?? 0) > 1);
    let measured = 0;
    for (const [item, list] of [
      [".sidebar-item", ".episode-card"],
      [".sidebar-show", ".episode-row"],
    ] as const) {
      await app.click(item);
      await app.find(list);
      measured += await app.run(countRedrawn);
    }
    return { name: "elements of the lists and the sidebar redrawn during playback", unit: "", measured, limit: 0 };
  } finally {
    await app.kill();
  }
}

/** Runs in the page. React keeps an element's properties on it, and makes new ones whenever it renders the element. */
async function countRedrawn() {
  const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
  const propertiesOf = (element: Element) =>
    Object.entries(element).find(([key]) => key.startsWith("__reactProps"))?.[1];
  await pause(1500); // What the view asked for on opening has been answered by then.
  const before = [...document.querySelectorAll(".app *")].map((element) => [element, propertiesOf(element)] as const);
  await pause(3000);
  const redrawn = before.filter(
    ([element, properties]) => !element.isConnected || propertiesOf(element) !== properties,
  );
  if (!redrawn.some(([element]) => element.matches(".mini-player .progress-bar")))
    throw new Error("Not even the mini player's progress was seen to be redrawn");
  return redrawn.filter(([element]) => element.closest(".sidebar, .main-area")).length;
}

function entryModule(): Figure[] {
  const read = (file: string) => readFileSync(built(`pages/${file}`), "utf8");
  // The entry module and the chunks that it imports at once.
  const scripts = [...read("index.html").matchAll(/(?:src|href)="([^"]+\.js)"/g)]
    .map(([, file = ""]) => read(file))
    .join("");
  // A text of hls.js, of the QR library, of the statistics view's markup and of the translation tables.
  const onDemand = ["hlsManifestParsed", "Invalid QR Code version", "stats-card", "ホーム"];
  return [
    { name: "entry module", unit: "KB", measured: Buffer.byteLength(scripts) / 1024, limit: 800 },
    {
      name: "of hls.js, the QR library, the statistics and the translations, in the entry module",
      unit: "",
      measured: onDemand.filter((text) => scripts.includes(text) || scripts.includes(escaped(text))).length,
      limit: 0,
    },
    // WebKit keeps a script with a single other character at two bytes a character.
    {
      name: "characters outside ASCII in the entry module",
      unit: "",
      measured: (scripts.match(/[^\0-\x7f]/g) ?? []).length,
      limit: 0,
    },
  ];
}

/** As the build writes a text in a script, with every character outside ASCII escaped. */
function escaped(text: string): string {
  return text.replace(
    /[^\0-\x7f]/g,
    (character) => `\\u${character.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0")}`,
  );
}
