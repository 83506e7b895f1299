import { translate } from "../i18n/translate";
import { dayMs } from "../ui/format";
import { dateOf } from "./days";
import type { EpisodeTotal, Figures } from "./figures";
import type { History } from "./history";
import { best } from "./tally";
import { cutTitle, dayText, durationText } from "./wording";

interface Fact {
  figure: string;
  line: string;
}

const mostFacts = 4;

const titleOf = ({ episodeTitle }: EpisodeTotal) => cutTitle(episodeTitle);

const timesHeard = ({ seconds, duration }: EpisodeTotal) => seconds / duration;

/** What stands out in a period, the most telling first. */
export function factsOf({ busiestDay, latestNight, heard, finished }: Figures, { bestStreak }: History): Fact[] {
  const replayed = best(
    heard.filter((episode) => episode.duration > 600 && timesHeard(episode) > 1.4),
    timesHeard,
  );
  const early = finished.filter(
    ({ day, published }) => published > 0 && dateOf(day).getTime() - published <= 2 * dayMs,
  );
  const longest = best(
    finished.filter(({ duration }) => duration >= 5400),
    ({ duration }) => duration,
  );
  const facts = [
    busiestDay &&
      busiestDay.seconds >= 1200 && {
        figure: durationText(busiestDay.seconds),
        line: translate("{day}是你听得最久的一天。", { day: dayText(busiestDay.name) }),
      },
    latestNight && {
      figure: `0${latestNight.hour}:00`,
      line: translate("{day}凌晨，你还在听《{title}》。", {
        day: dayText(latestNight.day),
        title: titleOf(latestNight),
      }),
    },
    replayed && {
      figure: translate("{n} 遍", { n: timesHeard(replayed).toFixed(1) }),
      line: translate("《{title}》你听了不止一遍。值得反复听的，往往是真的打动了你。", { title: titleOf(replayed) }),
    },
    early.length >= 2 && {
      figure: translate("{n} 集", { n: early.length }),
      line: translate("新一期一出来，你两天内就听完了。你是这些节目最早的听众之一。"),
    },
    longest && {
      figure: durationText(longest.duration),
      line: translate("你完整听完了《{title}》，这是这段时间里最长的一集。", { title: titleOf(longest) }),
    },
    bestStreak >= 3 && {
      figure: translate("{n} 天", { n: bestStreak }),
      line: translate("你最长连续 {n} 天每天都听了至少 5 分钟。", { n: bestStreak }),
    },
  ];
  return facts.flatMap((fact) => fact || []).slice(0, mostFacts);
}
