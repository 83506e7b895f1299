import { translate } from "../i18n/translate";
import { Card } from "./Card";
import { dateOf } from "./days";
import type { History } from "./history";
import { percent } from "./wording";

/** With less listening than this, a week's share says nothing. */
const measuredFromSeconds = 300;
const lowestBar = 0.04;

export function Growth({ weeks }: { weeks: History["weeks"] }) {
  const shares = weeks.filter(({ seconds }) => seconds > measuredFromSeconds).map(({ unaidedShare }) => unaidedShare);
  const [first = 0] = shares;
  const last = shares.at(-1) ?? 0;
  return (
    <Card title={translate("耳朵的成长")} aside={translate("近 12 周")}>
      {shares.length < 2 ? (
        <p className="hint growth-pending">{translate("多听几周，这里会画出你不靠字幕的时间怎么变化。")}</p>
      ) : (
        <>
          <div className="growth-chart">
            {weeks.map(({ monday, seconds, unaidedShare }, index) => {
              const label = `${dateOf(monday).getMonth() + 1}/${dateOf(monday).getDate()}`;
              return (
                <div
                  key={monday}
                  title={`${label} · ${seconds > 0 ? `${percent(unaidedShare)}%` : translate("没有收听")}`}
                  style={{ "--share": seconds > 0 ? Math.max(lowestBar, unaidedShare) : 0 }}
                >
                  {index % 3 === 0 && <small>{label}</small>}
                </div>
              );
            })}
          </div>
          <p className="hint">
            {last - first > 0.05
              ? translate("不开中文字幕听的比例，从 {a}% 升到了 {b}%。耳朵在悄悄变好。", {
                  a: percent(first),
                  b: percent(last),
                })
              : translate("柱子是每周不开中文字幕听外语节目的比例。字幕是拐杖，也是梯子。")}
          </p>
        </>
      )}
    </Card>
  );
}
