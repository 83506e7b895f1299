import type { Figures } from "./figures";
import { largestFirst, secondsBy } from "./tally";
import { type Period, periods } from "./wording";

const system =
  "你是一位细腻又严谨的播客编辑。根据用户的收听数据写一段中文收听画像，只依据给出的数据，不编造未出现的节目或事实。格式：第一行是一个 4–8 字的称号（加粗）；第二行是 3 个兴趣标签，用「·」分隔；然后一段 80–140 字的画像，有文学感但每句都能在数据里找到依据；最后一行以「下一步：」开头，建议一个他可能喜欢的新方向。不要使用标题符号。";

const minutes = (seconds: number) => Math.round(seconds / 60);

const listOf = (sums: Map<string, number>, count: number) =>
  largestFirst(sums)
    .slice(0, count)
    .map(({ name, seconds }) => `${name}（${minutes(seconds)} 分钟）`)
    .join("；");

/** All that a model is told of the user's listening. */
export function portraitRequest(period: Period, { episodes, hours }: Figures) {
  const shows = secondsBy(episodes, ({ showTitle }) => showTitle || "单集");
  const titles = secondsBy(episodes, ({ episodeTitle }) => episodeTitle);
  const content = `时间范围：${periods[period].name}
节目：${listOf(shows, 8)}
单集标题：${listOf(titles, 25)}
每小时收听分钟：${hours.map(minutes).join(",")}`;
  return { system, messages: [{ role: "user" as const, content }], maxTokens: 4000 };
}
