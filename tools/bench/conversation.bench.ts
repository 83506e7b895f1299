import { setTimeout as sleep } from "node:timers/promises";
import { deferred } from "../../pages/src/testing/deferred";
import { LanguageModel } from "../../tests/e2e/services/languageModel";
import { AppWindow } from "../../tests/e2e/support/appWindow";
import { Home } from "../../tests/e2e/support/home";
import { StandIn } from "../../tests/e2e/support/standIn";
import { ask, openTalk, prepareTalk } from "../../tests/e2e/support/talk";
import type { Figure } from "./measure";

const earlierExchanges = 20;
const pieces = 300;

/**
 * Runs in the page: counts the elements that were rendered since the last call.
 * React keeps an element's props on its node, and replaces them at every render, whether or not anything changed.
 */
function renderedSince(selector: string) {
  return [...document.querySelectorAll<HTMLElement & { seenProps?: unknown }>(selector)].filter((element) => {
    const props = Object.entries(element).find(([key]) => key.startsWith("__reactProps"))?.[1];
    const rendered = props !== element.seenProps;
    element.seenProps = props;
    return rendered;
  }).length;
}

export default async function (): Promise<Figure[]> {
  const home = new Home();
  const outside = await StandIn.start();
  await prepareTalk(home, outside);
  const model = new LanguageModel(outside, () => "- [0:05] **An** earlier answer");
  const app = await AppWindow.open(home, outside);
  try {
    await app.invoke("set_api_key", { provider: "deepseek", key: "key" });
    await openTalk(app, "问答");
    for (let number = 1; number <= earlierExchanges; number++) {
      await ask(app, "Why?");
      await app.until((count) => document.querySelectorAll(".chat-answer:not(.streaming)").length === count, number);
    }

    const watching = deferred<void>();
    model.reply = async function* () {
      yield "Start";
      await watching.promise;
      for (let piece = 0; piece < pieces; piece++) yield await sleep(5, " word");
      yield " End";
      await deferred().promise;
    };
    await ask(app, "And then?");
    await app.find(".streaming", "Start");
    const earlier = () => app.run(renderedSince, ".chat-question *, .chat-answer:not(.streaming) *");
    const streaming = () => app.run(renderedSince, ".streaming *");
    await earlier();
    await streaming();
    watching.resolve();
    await app.find(".streaming", "End");
    if ((await streaming()) === 0) throw new Error("Renders are no longer seen");
    return [
      {
        name: "elements of earlier messages rendered while an answer streams",
        unit: "",
        measured: await earlier(),
        limit: 0,
      },
    ];
  } finally {
    await app.kill();
    await outside.close();
    home.remove();
  }
}
