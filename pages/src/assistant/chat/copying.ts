import { youtube } from "../../bridge/addresses";
import type { Episode, Message } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { showNameOf } from "../../state/episodes";
import { notify } from "../../state/toast";
import { joinFacts, parseClock } from "../../ui/format";
import { stampPattern } from "../markdown/parse";

/** Tells the user how it went, and answers whether it worked. */
export async function copyText(text: string): Promise<boolean> {
  const copied = await navigator.clipboard.writeText(text).then(
    () => true,
    () => false,
  );
  notify(translate(copied ? "已复制" : "复制失败，请重试"));
  return copied;
}

function withLinkedStamps(text: string, { videoId }: Episode) {
  if (!videoId) return text.trim();
  return text
    .trim()
    .replace(
      new RegExp(stampPattern, "g"),
      (stamp, time: string) => `${stamp}(${youtube.shortLink(videoId)}?t=${parseClock(time)})`,
    );
}

function sourceLines(episode: Episode) {
  const link = episode.videoId ? youtube.shortLink(episode.videoId) : episode.link;
  return `${translate("来源：")}${joinFacts(showNameOf(episode), episode.title)}${link ? `\n${link}` : ""}`;
}

export const markdownForm = (answer: string, episode: Episode) =>
  `${withLinkedStamps(answer, episode)}\n\n${sourceLines(episode)}`;

export function conversationAsMarkdown(messages: Message[], episode: Episode) {
  const paragraphs = messages.map(({ role, content }) =>
    role === "user" ? `**${translate("问")}：**${content}` : withLinkedStamps(content, episode),
  );
  return [`# ${episode.title}`, ...paragraphs, sourceLines(episode)].join("\n\n");
}
