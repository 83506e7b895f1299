import {
  BookMarked,
  ChartColumn,
  Lightbulb,
  ListChecks,
  type LucideIcon,
  MessageCircleQuestion,
  MessageSquareText,
  Scale,
  Share2,
  SpellCheck,
  Timer,
  UserRound,
} from "lucide-react";
import { deferText, translate } from "../../i18n/translate";
import { useSetting } from "../../state/appStore";
import type { QuickPrompt } from "../../state/settings";
import { asRecord, readLocal, writeLocal } from "../../state/storage";

const builtIn = [
  {
    id: "builtin-brief",
    icon: Timer,
    title: deferText("三分钟看懂这期"),
    body: deferText(
      "用三分钟能读完的篇幅讲清这期节目：主要聊了什么、得出了什么结论、为什么值得关注。最后推荐 3 个最值得听的片段，附时间戳。",
    ),
  },
  {
    id: "builtin-insights",
    icon: Lightbulb,
    title: deferText("最有价值的观点"),
    body: deferText(
      "列出这期最有信息量的 5–8 个观点，按重要性排序。每条写：一句加粗的观点、嘉宾给出的理由、原话时间戳。",
    ),
  },
  {
    id: "builtin-guest",
    icon: UserRound,
    title: deferText("嘉宾是谁"),
    body: deferText(
      "嘉宾是谁？结合节目内容介绍他的身份、经历和代表作，说明他为什么有资格谈这个话题。节目里没提到、属于常识补充的内容请标出来。",
    ),
  },
  {
    id: "builtin-debate",
    icon: Scale,
    title: deferText("反直觉和有争议的地方"),
    body: deferText(
      "这期有哪些反直觉或有争议的观点？逐条说明：通常大家怎么看、嘉宾怎么说、他的理由站不站得住、可能漏掉了什么。",
    ),
  },
  {
    id: "builtin-numbers",
    icon: ChartColumn,
    title: deferText("数据和预测"),
    body: deferText("把节目里出现的具体数字、时间表和对未来的预测整理成表格，列：内容、谁说的、时间戳、可信度和理由。"),
  },
  {
    id: "builtin-resources",
    icon: BookMarked,
    title: deferText("提到的书和资源"),
    body: deferText("整理节目里提到的书、论文、公司、产品、工具和人物，按类别列出，每项一句话说明，并附时间戳。"),
  },
  {
    id: "builtin-action",
    icon: ListChecks,
    title: deferText("我能用上什么"),
    body: deferText(
      "站在普通从业者的角度，这期有哪些马上能用到工作或生活里的方法和建议？写成具体可做的动作，每条附出处时间戳。",
    ),
  },
  {
    id: "builtin-terms",
    icon: SpellCheck,
    title: deferText("术语和黑话"),
    body: deferText("列出节目里出现的专业术语、缩写和圈内说法，给出英文原文、通俗的中文解释和出现的时间戳。"),
  },
  {
    id: "builtin-followup",
    icon: MessageCircleQuestion,
    title: deferText("值得追问的问题"),
    body: deferText("如果我能采访这位嘉宾，最值得追问的 3 个问题是什么？说明为什么要问，以及节目里哪里没讲透。"),
  },
  {
    id: "builtin-share",
    icon: Share2,
    title: deferText("写一段分享"),
    body: deferText("把这期的精华写成一段适合发朋友圈的分享，200 字以内，口语化，突出一个最有冲击力的观点。"),
  },
];

const useCountsKey = "vorlane-prompt-use";

export const iconOf = ({ id }: QuickPrompt): LucideIcon =>
  builtIn.find((prompt) => prompt.id === id)?.icon ?? MessageSquareText;

export const useQuickPrompts = (): QuickPrompt[] =>
  useSetting("quickPrompts") ??
  builtIn.map(({ id, title, body }) => ({ id, title: translate(title), body: translate(body), enabled: true }));

export const useEnabledPrompts = () => useQuickPrompts().filter(({ enabled }) => enabled);

export function mostUsedFirst(prompts: QuickPrompt[]) {
  const counts = asRecord(readLocal(useCountsKey));
  const uses = ({ id }: QuickPrompt) => Number(counts[id]) || 0;
  return prompts.toSorted((first, second) => uses(second) - uses(first));
}

export function countUse({ id }: QuickPrompt) {
  const counts = asRecord(readLocal(useCountsKey));
  writeLocal(useCountsKey, { ...counts, [id]: (Number(counts[id]) || 0) + 1 });
}
