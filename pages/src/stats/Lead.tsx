import { currentLanguage } from "../i18n/language";
import { translate } from "../i18n/translate";
import type { Figures } from "./figures";
import type { History } from "./history";
import { durationText, equivalentOf, percent } from "./wording";

const wordsPerMinute = 150;

export function Lead({
  range,
  figures,
  history: { streak, bestStreak },
}: {
  range: string;
  figures: Figures;
  history: History;
}) {
  const { seconds, translatedSeconds, foreignSeconds, heard, finished } = figures;
  const equivalent = equivalentOf(seconds);
  const words = Math.round((foreignSeconds / 60) * wordsPerMinute);
  return (
    <section className="stats-card wide stats-lead">
      <p className="stats-total">
        {translate("{range}，你听了", { range })} <strong>{durationText(seconds)}</strong>
        {translate("，相当于")} <em title={equivalent.basis}>{equivalent.text}</em>
        {translate("。")}
      </p>
      {words >= 1000 && (
        <p className="stats-words" title={translate("按对谈每分钟约 150 个英文单词估算")}>
          {translate("你的耳朵大约接住了 {n} 个外语单词。", { n: words.toLocaleString(currentLanguage()) })}
        </p>
      )}
      <div className="stats-tiles">
        <Tile
          label={translate("听过的单集")}
          figure={translate("{n} 集", { n: heard.length })}
          note={finished.length > 0 ? translate("听完 {n} 集", { n: finished.length }) : ""}
        />
        <Tile
          label={translate("借助字幕")}
          figure={`${percent(translatedSeconds / seconds)}%`}
          note={translate("开着中文或双语字幕")}
        />
        <Tile
          label={translate("连续收听")}
          figure={translate("{n} 天", { n: streak })}
          note={translate(bestStreak > streak ? "最长 {n} 天" : "每天至少 5 分钟", { n: bestStreak })}
        />
        <Tile
          label={translate("外语时间")}
          figure={durationText(foreignSeconds)}
          note={translate("占 {n}%", { n: percent(foreignSeconds / seconds) })}
        />
      </div>
    </section>
  );
}

const Tile = ({ label, figure, note }: { label: string; figure: string; note: string }) => (
  <div className="stats-tile">
    <small>{label}</small>
    <strong>{figure}</strong>
    <small className="muted">{note}</small>
  </div>
);
