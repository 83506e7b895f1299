import { errorText } from "../bridge/errors";
import { type LlmOptions, llmRequest } from "../bridge/llmRequest";
import type { Episode, Message, Segment } from "../bridge/records";
import { currentLanguage, languages } from "../i18n/language";
import { translate } from "../i18n/translate";
import { currentSettings } from "../state/appStore";
import type { ProviderEntry } from "../state/providers";
import { providerFor } from "../state/settings";
import { entryOf, type TranslatedLines } from "../subtitles/transcriptStore";
import { formatClock } from "../ui/format";
import { hasKey } from "./models/keys";

const longestContext = 400_000;

/** A failure that the user can mend in the model settings. */
export class SetupError extends Error {}

/** Answers the provider to ask about the episode, or throws what is still missing. */
export async function chatPreconditions(episode: Episode): Promise<ProviderEntry> {
  if (!entryOf("transcripts", episode.id)) throw new Error(translate("需要先有字幕才能提问"));
  const provider = providerFor(currentSettings(), "chat");
  if (!provider || (provider.protocol !== "cli" && !provider.model))
    throw new SetupError(translate("请先在设置里选择模型"));
  if (provider.needsKey && !(await hasKey(provider.id)))
    throw new SetupError(translate("请先在设置里填写「{name}」的 API Key", { name: translate(provider.name) }));
  return provider;
}

/** The transcript as a model reads it. One that is too long loses its translation first, and only then its end. */
export function transcriptContext(segments: Segment[], translations: TranslatedLines = []): string {
  const lines = segments.map(({ start, text }) => `[${formatClock(start)}] ${text}`);
  const bilingual = lines
    .map((line, index) => (translations[index] ? `${line} ｜ ${translations[index]}` : line))
    .join("\n");
  return bilingual.length <= longestContext ? bilingual : lines.join("\n").slice(0, longestContext);
}

export const languageName = () => languages.find(({ id }) => id === currentLanguage())?.name;

function systemText(episode: Episode, instruction: string) {
  const context = transcriptContext(
    entryOf("transcripts", episode.id)?.segments ?? [],
    entryOf("translations", episode.id)?.items,
  );
  const preferences = `

用户的长期偏好（在不违背以上规则的前提下照做）：
<user_preferences>
${instruction}
</user_preferences>`;
  return `你是 Vorlane 的节目助手，帮助中文用户理解一期海外播客/视频。
节目：${episode.showTitle ?? ""}
本期：${episode.title}

下面是本期带时间戳的完整文字稿（可能是自动识别，个别词有误；「｜」后是中文译文）：
<transcript>
${context}
</transcript>

回答规则：
- 用${languageName()}回答，先给结论，再给依据；适度使用小标题和列表。
- 只根据文字稿回答；文字稿没有涉及的，明确说「节目里没有提到」，可以补充常识但要标明。
- 引用原话或观点时附上时间戳，格式严格为 [mm:ss] 或 [h:mm:ss]，例如 [12:34]，方便用户点击跳转。
- 涉及人名、公司、术语时，第一次出现给出中文并保留英文原文。${instruction && preferences}`;
}

interface EpisodeRequest extends Pick<LlmOptions, "provider" | "onDelta" | "signal"> {
  episode: Episode;
  history: Message[];
  /** The user's standing instruction. */
  instruction?: string;
}

export const episodeRequest = ({ episode, history, instruction = "", ...options }: EpisodeRequest) =>
  requestAnswer({
    ...options,
    system: systemText(episode, instruction.trim()),
    messages: history.map(({ role, content }) => ({ role, content })),
    maxTokens: 8000,
  });

// The program turns a blank answer down with a shorter text than the page shows for one.
const blankAnswer = "模型没有返回内容";

/** Never answers a blank text: what was streamed stands in for one, and where that is blank too the request has failed. */
export async function requestAnswer(options: LlmOptions): Promise<string> {
  let drawn = "";
  const answer = await llmRequest({
    ...options,
    onDelta(text) {
      drawn = text;
      options.onDelta?.(text);
    },
  }).catch((error: unknown) => {
    if (errorText(error) === blankAnswer) return "";
    throw error;
  });
  const text = answer.trim() ? answer : drawn;
  if (!text.trim()) throw new Error(translate("模型没有返回内容，请重试或换一个模型"));
  return text;
}
