import { errorMessage } from "../../bridge/errors";
import { deferText, translate } from "../../i18n/translate";
import { currentSettings } from "../../state/appStore";
import { providerFor } from "../../state/settings";
import { joinFacts } from "../../ui/format";
import { truncate } from "../../ui/text";
import type { Translation } from "../transcriptStore";

const sourceLabels: Record<string, string> = {
  youtube: deferText("YouTube 字幕"),
  "youtube-auto": deferText("YouTube 自动字幕"),
  rss: deferText("节目方文字稿"),
  whisper: deferText("本机识别"),
  cloud: deferText("云端识别"),
  brenik: deferText("精读站原文 · 时间为估算"),
  lexivault: deferText("Lexivault 文字稿"),
};

const engineLabels: Record<string, string> = {
  shared: deferText("共享译文"),
  youtube: deferText("节目方中文字幕"),
  google: deferText("谷歌翻译"),
};

export const sourceLabel = (source: string) => translate(sourceLabels[source] ?? source);

function engineLabel(engine = "") {
  const label = engineLabels[engine];
  if (label) return translate(label);
  const provider = providerFor(currentSettings(), "translate");
  return translate("{name}翻译", { name: translate(provider?.name ?? "模型") });
}

export type StatusAction = "stop" | "settings" | "retry" | "resume" | "start" | "retranslate";

interface Status {
  text: string;
  tooltip?: string;
  /** Given while the translation runs. */
  progress?: number;
  actions: StatusAction[];
}

/** What the status line says about a foreign transcript's translation, and what it offers. */
export function translationStatus(
  source: string,
  { items, running, failed, engine, error }: Translation,
  modelUsable: boolean,
): Status {
  const total = items.length;
  const done = items.filter((item) => item !== null).length;
  const count = translate("已翻译 {done}/{total}", { done, total });
  const reason = errorMessage(error ?? "");

  if (running) {
    const values = { engine: engineLabel(engine), done, total };
    return { text: translate("{engine} · 正在翻译 {done}/{total}", values), progress: done / total, actions: ["stop"] };
  }
  // The error outlasts its cure, so there has to be a way on from here.
  if (error && /设置|API Key|模型/.test(error)) return { text: reason, actions: ["settings", "retry"] };
  if (done === total)
    return {
      text: "",
      tooltip: joinFacts(sourceLabel(source), engineLabel(engine)),
      actions: engine === "google" && modelUsable ? ["retranslate"] : [],
    };
  if (error || failed > 0) return { text: joinFacts(count, truncate(reason, 40)), tooltip: reason, actions: ["retry"] };
  return done > 0 ? { text: count, actions: ["resume"] } : { text: sourceLabel(source), actions: ["start"] };
}
