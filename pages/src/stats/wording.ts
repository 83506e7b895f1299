import { isChineseInterface } from "../i18n/language";
import { deferText, translate } from "../i18n/translate";
import { formatDate, formatDuration } from "../ui/format";
import { truncate } from "../ui/text";
import { dateOf } from "./days";

export const periods = {
  week: { name: deferText("近 7 天"), days: 7 },
  month: { name: deferText("近 30 天"), days: 30 },
  year: { name: deferText("近一年"), days: 365 },
  all: { name: deferText("全部"), days: 3650 },
};

export type Period = keyof typeof periods;

export function durationText(seconds: number): string {
  if (seconds < 60) return translate("{n} 秒", { n: Math.floor(seconds) });
  const minutes = Math.round(seconds / 60);
  return minutes % 60 === 0 ? translate("{h} 小时", { h: minutes / 60 }) : formatDuration(seconds);
}

/** For a tooltip. */
export const listeningText = (when: string, seconds: number) =>
  `${when} · ${seconds > 0 ? durationText(seconds) : translate("没有收听")}`;

export function dayText(day: string): string {
  const date = dateOf(day);
  return isChineseInterface()
    ? `${date.getMonth() + 1} 月 ${date.getDate()} 日`
    : formatDate(date, { month: "short", day: "numeric" });
}

export const cutTitle = (title: string) => ([...title].length > 40 ? `${truncate(title, 38)}…` : title);

export const percent = (share: number) => Math.round(share * 100);

const song = {
  seconds: 240,
  one: deferText("一首歌"),
  several: deferText("{n} 首歌"),
  basis: deferText("按每首约 4 分钟"),
};

const yardsticks = [
  {
    seconds: 46_800,
    one: deferText("一次北京直飞纽约"),
    several: deferText("{n} 次北京直飞纽约"),
    basis: deferText("按单程约 13 小时"),
  },
  {
    seconds: 16_200,
    one: deferText("一趟京沪高铁"),
    several: deferText("{n} 趟京沪高铁"),
    basis: deferText("按单程约 4.5 小时"),
  },
  { seconds: 7200, one: deferText("一部电影"), several: deferText("{n} 部电影"), basis: deferText("按每部约 2 小时") },
];

/** The time as so many flights, train rides, films or songs. */
export function equivalentOf(total: number) {
  const { seconds, one, several, basis } = yardsticks.find((yardstick) => total >= yardstick.seconds) ?? song;
  const count = Math.round((total / seconds) * 10) / 10;
  return {
    text: count < 1.15 ? translate(one) : translate(several, { n: count < 10 ? count : Math.round(count) }),
    basis: translate(basis),
  };
}

const nightOwl = { from: 0, name: deferText("深夜守灯人"), line: deferText("世界睡着的时候，你在听别人讲话。") };

const personas = [
  { from: 5, name: deferText("晨读者"), line: deferText("一天还没开始，你已经先听了一段。") },
  { from: 9, name: deferText("上午派"), line: deferText("你把最清醒的时间留给了耳朵。") },
  { from: 12, name: deferText("午后漫步者"), line: deferText("午饭之后，是你和节目的约会。") },
  { from: 17, name: deferText("归途听客"), line: deferText("天色暗下来，你在回家的路上听完一集。") },
  { from: 20, name: deferText("夜航者"), line: deferText("夜里安静，最适合把一期长对谈听完。") },
];

export const personaOf = (peakHour: number) => personas.findLast(({ from }) => from <= peakHour) ?? nightOwl;
