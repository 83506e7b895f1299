import { setTimeout as sleep } from "node:timers/promises";
import type { Cue } from "./recording";

/** The first whose topic the question touches is given. "{word}" stands for the time at which the word is spoken. */
const answers = [
  {
    topic: /导读/,
    english: `## In one sentence
Honeybees share directions, and even make decisions, by dancing.

## Timeline
- {Welcome} **The puzzle**: giving directions in the dark, without words.
- {dances} **The dance**: its angle, length and repeats describe the flowers.
- {scouts} **The vote**: scouts check each site until enough agree.`,
    chinese: `## 一句话总结
蜜蜂用舞蹈指路，也用舞蹈做决定。

## 时间线
- {Welcome} **难题**：不靠语言，怎样在黑暗中指路。
- {dances} **舞蹈**：角度、时长和次数描述了蜜源。
- {scouts} **投票**：侦察蜂逐一查看，直到意见一致。`,
  },
  {
    topic: /swarm|home|vote|decide|agree|蜂群|新家|投票|决定/i,
    english: `They **vote by dancing** {scouts}.

- No scout trusts another's report: each inspects the site herself {Nobody}.
- The swarm leaves only once enough of them agree {enough}.`,
    chinese: `它们**用舞蹈投票** {scouts}。

- 侦察蜂不轻信同伴，每只都会亲自去看 {Nobody}。
- 足够多的侦察蜂意见一致，蜂群才会起飞 {enough}。`,
  },
  {
    topic: /./,
    english: `A honeybee reports a find by **dancing** on the comb {dances}. The dance carries three things:

- **Direction:** the angle of her run, measured from the sun {angle}.
- **Distance:** how long the run lasts, about a second per kilometre {length}.
- **Quality:** better flowers earn more repeats {better}.

A swarm uses the same dance to choose a new home {scouts}.`,
    chinese: `蜜蜂靠在巢脾上**跳舞**来报告蜜源 {dances}。这支舞传达三件事：

- **方向**：直线的角度，以太阳为基准 {angle}。
- **距离**：摆动的时长，大约一秒代表一公里 {length}。
- **质量**：花蜜越好，重复的次数越多 {better}。

蜂群挑选新家时，用的也是同一支舞 {scouts}。`,
  },
];

/** Streams a prepared answer in the language of the question, at about the pace of a model. */
export async function* answer(question: string, cues: Cue[]): AsyncIterable<string> {
  // The request for a guide is always in Chinese, and names the language that it wants.
  const language = /\p{Script=Han}/u.test(question) && !/English|英[文语]/.test(question) ? "chinese" : "english";
  const prepared = answers.find(({ topic }) => topic.test(question))?.[language] ?? "";
  const text = prepared.replace(/\{(\w+)\}/g, (_, word) => timestamp(cues, word));
  for (const piece of text.match(/.{1,4}/gs) ?? []) yield await sleep(25, piece);
}

function timestamp(cues: Cue[], word: string): string {
  const seconds = Math.ceil(cues.find(({ text }) => text.includes(word))?.start ?? 0);
  return `[${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}]`;
}
