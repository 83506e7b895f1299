import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { Episode } from "../bridge/records";
import { appStore } from "../state/appStore";
import { displayShowName } from "../state/catalogue";
import { isSingle } from "../state/episodes";
import { joinFacts } from "../ui/format";
import { hasIdeograph } from "../ui/text";

export interface Quote {
  /** As selected, with its line breaks. */
  text: string;
  /** The time of the subtitle line where it starts. */
  clock?: string;
}

export const onOneLine = (text: string) => text.replace(/\s+/g, " ").trim();

/** The episode whose page is open, else the one in the player. */
export async function quotedEpisode(): Promise<Episode | null> {
  const { view, current } = appStore.getState();
  const opened = view.kind === "episode" ? await api.getEpisode(view.id).catch(ignore) : null;
  return opened ?? current;
}

export const showTitleOf = (episode: Episode | null) =>
  episode && !isSingle(episode) ? (episode.showTitle ?? "") : "";

export function withSource({ text, clock }: Quote, episode: Episode | null) {
  const show = showTitleOf(episode);
  const source = episode && joinFacts(`——《${episode.title}》`, show && displayShowName(show), clock);
  return [`“${onOneLine(text)}”`, source, episode?.link].filter(Boolean).join("\n");
}

/** Chinese goes into English, everything else into Chinese. */
export const targetLanguageFor = (text: string) => (hasIdeograph(text) && !/[A-Za-z]{4}/.test(text) ? "en" : "zh-CN");
