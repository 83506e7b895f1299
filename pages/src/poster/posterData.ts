import { youtube } from "../bridge/addresses";
import { api } from "../bridge/api";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { formatDate, joinFacts, parseClock } from "../ui/format";
import { hasIdeograph, isMostlyChinese } from "../ui/text";
import { type Quote, quotedEpisode, showTitleOf } from "./quote";

/** The quote and the title are in Chinese for any interface language; the dates and labels follow it. */
export interface PosterData {
  zh: string;
  en: string;
  title: string;
  show: string;
  meta: string;
  url?: string;
  ts?: string;
}

const leadingClock = /^\s*\d{1,2}:\d{2}(?::\d{2})?/;
const chineseThenEnglish = /^(.*[\u4e00-\u9fff].*?)\s*((?:[A-Z]|["'“‘(][A-Za-z])[^\u4e00-\u9fff]{10,})$/;

const quotedLines = (text: string) =>
  text
    .split("\n")
    .map((line) => line.replace(leadingClock, "").trim())
    .filter(Boolean)
    .flatMap((line) => chineseThenEnglish.exec(line)?.slice(1) ?? line);

const inChinese = (text: string) =>
  api.translateTexts([text]).then(
    ([answer = ""]) => answer,
    () => "",
  );

async function bothLanguages(text: string) {
  const lines = quotedLines(text);
  const zh = lines.filter(hasIdeograph).join("");
  const en = lines.filter((line) => !hasIdeograph(line)).join(" ");
  // Latin words in a translation that comes with its original are names. Translating both would say everything twice.
  const bilingual = en !== "" && isMostlyChinese(zh);
  if (bilingual || (zh && !/[A-Za-z]{6}/.test(zh))) return { zh, en };
  const whole = lines.join(" ");
  return { zh: await inChinese(whole), en: whole };
}

function linkTo({ videoId, link }: Episode, clock = "0") {
  return videoId ? youtube.watchPage(videoId, parseClock(clock), 0) : (link ?? undefined);
}

export async function preparePoster({ text, clock }: Quote): Promise<PosterData> {
  const episode = await quotedEpisode();
  const [quote, title] = await Promise.all([bothLanguages(text), episode && inChinese(episode.title)]);
  return {
    ...quote,
    title: title || (episode?.title ?? ""),
    show: showTitleOf(episode),
    meta: joinFacts(
      episode?.published ? formatDate(episode.published, { dateStyle: "long" }) : null,
      clock && translate("第 {ts}", { ts: clock }),
    ),
    url: episode ? linkTo(episode, clock) : undefined,
    ts: clock,
  };
}
