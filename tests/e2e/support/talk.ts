import { servePodcast } from "../services/podcast";
import type { AppWindow } from "./appWindow";
import type { Home } from "./home";
import { prepareLibrary } from "./library";
import type { StandIn } from "./standIn";

/** Follows a show with one episode that has a transcript. Its subtitles stay untranslated, so a model hears only questions. */
export async function prepareTalk(home: Home, outside: StandIn): Promise<void> {
  const feed = servePodcast(outside, {
    title: "Radio",
    episodes: [{ title: "Talk", seconds: 600, transcript: ["Welcome to the show.", "Bees can count."] }],
  });
  await prepareLibrary(home, outside, [feed], { subtitleMode: "original" });
  // Gone, so that the refresh at start leaves the episode as a test has arranged it.
  outside.on(new URL(feed).pathname, (_, response) => response.writeHead(410).end());
}

export async function openTalk(app: AppWindow, tab: string): Promise<void> {
  await app.click(".episode-card-body", "Talk");
  await app.click("[role=tab]", tab);
}

export async function ask(app: AppWindow, question: string): Promise<void> {
  await app.type(".composer textarea:enabled", question);
  await app.click(".composer-send:enabled");
}

export const playsBeyond = (app: AppWindow, seconds: number) =>
  app.until((position) => (document.querySelector("audio")?.currentTime ?? 0) > position, seconds);
