import { isChineseInterface } from "../i18n/language";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { displayShowName } from "../state/catalogue";
import { go } from "../state/navigation";
import { Cover } from "../ui/Cover";
import { joinFacts } from "../ui/format";
import { ProgressBar } from "../ui/ProgressBar";
import { Card } from "./Card";
import { addDays } from "./days";
import { factsOf } from "./facts";
import type { Figures } from "./figures";
import { type History, isSingleRow } from "./history";
import { topicsOf } from "./topics";
import { durationText, listeningText, percent } from "./wording";

const newForDays = 14;

type RankedShow = Figures["shows"][number];

function nameOf({ sample }: RankedShow) {
  if (isSingleRow(sample)) return sample.episodeTitle;
  return isChineseInterface() ? displayShowName(sample.showTitle) : sample.showTitle;
}

function badgesOf({ sample, months, firstDay }: RankedShow, today: string) {
  const old = months >= 3 ? [translate("老朋友")] : [];
  if (isSingleRow(sample)) return [...old, translate("单集")];
  return old.length === 0 && firstDay > addDays(today, -newForDays) ? [translate("新欢")] : old;
}

export function TopShows({ shows, today }: { shows: RankedShow[]; today: string }) {
  const subscribed = useApp((state) => state.shows);
  const most = shows[0]?.seconds ?? 0;
  return (
    <Card title={translate("你把时间给了谁")}>
      <div>
        {shows.map((show, index) => {
          const { key, sample, seconds, episodes, finished } = show;
          return (
            <button
              key={key}
              type="button"
              className="ranked-show"
              disabled={isSingleRow(sample)}
              onClick={() => go({ kind: "show", id: key })}
            >
              <span className="hint">{index + 1}</span>
              <Cover
                size={40}
                src={sample.cover || subscribed.find(({ id }) => id === key)?.cover}
                title={nameOf(show)}
              />
              <span className="ranked-show-text">
                <span className="row">
                  <span className="ellipsis">{nameOf(show)}</span>
                  {badgesOf(show, today).map((badge) => (
                    <span key={badge} className="badge accent">
                      {badge}
                    </span>
                  ))}
                </span>
                <ProgressBar share={seconds / most} />
                <small className="row">
                  <span className="muted">
                    {joinFacts(
                      translate("{n} 集", { n: episodes }),
                      finished > 0 && translate("听完 {n}", { n: finished }),
                    )}
                  </span>
                  {durationText(seconds)}
                </small>
              </span>
            </button>
          );
        })}
      </div>
    </Card>
  );
}

export function Facts({ figures, history }: { figures: Figures; history: History }) {
  const facts = factsOf(figures, history);
  if (facts.length === 0) return null;
  return (
    <div className="stats-facts">
      {facts.map(({ figure, line }) => (
        <section key={line} className="stats-card">
          <strong>{figure}</strong>
          <p>{line}</p>
        </section>
      ))}
    </div>
  );
}

export function Topics({ figures }: { figures: Figures }) {
  return (
    <Card title={translate("话题版图")} aside={translate("按节目归类")}>
      <div className="topic-map">
        {topicsOf(figures.episodes).map(({ name, seconds }) => (
          <div
            key={name}
            style={{ "--share": seconds / figures.seconds }}
            title={listeningText(translate(name), seconds)}
          >
            {translate(name)}
            <strong>{percent(seconds / figures.seconds)}%</strong>
          </div>
        ))}
      </div>
    </Card>
  );
}
