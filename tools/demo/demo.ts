import { LanguageModel } from "../../tests/e2e/services/languageModel";
import { servePodcast } from "../../tests/e2e/services/podcast";
import { serveTranslation } from "../../tests/e2e/services/translation";
import { AppWindow } from "../../tests/e2e/support/appWindow";
import type { Home } from "../../tests/e2e/support/home";
import { prepareLibrary } from "../../tests/e2e/support/library";
import type { StandIn } from "../../tests/e2e/support/standIn";
import { answer } from "./answers";
import { record, webVtt } from "./recording";
import { notes, talk, translate } from "./talk";

/** Opens the window of a listener who follows the sample show and has connected a model. */
export async function openDemo(home: Home, outside: StandIn, settings: object = {}): Promise<AppWindow> {
  const transcript = talk.map(([english]) => english);
  const { mp3, cues, seconds } = record(transcript);
  const feed = servePodcast(outside, {
    title: "Small Wonders",
    description: "A minute on something you walk past every day.",
    episodes: [{ title: "How Bees Give Directions", seconds, notes: notes[0], transcript }],
  });
  // Speech and its timing take the place of the stand-in's tone and evenly spaced cues.
  outside.serve(new URL("1.mp3", feed).pathname, mp3, "audio/mpeg");
  outside.serve(new URL("1.vtt", feed).pathname, webVtt(cues), "text/vtt");
  serveTranslation(outside, translate);
  new LanguageModel(outside, ({ messages }) => answer(messages.at(-1)?.content ?? "", cues));

  await prepareLibrary(home, outside, [feed], { translateMode: "google", ...settings });
  const app = await AppWindow.open(home, outside);
  await app.invoke("set_api_key", { provider: "deepseek", key: "demo" });
  return app;
}
