import { translate } from "../i18n/translate";
import { formatDate } from "../ui/format";
import { Card } from "./Card";
import { addDays, dateOf, lastMondays } from "./days";
import type { History } from "./history";
import { dayText, listeningText } from "./wording";

const weeksShown = 53;
const week = [0, 1, 2, 3, 4, 5, 6];

const levelOf = (seconds: number) => (seconds > 0 ? 1 + [900, 1800, 3600].filter((step) => seconds >= step).length : 0);

export function HeatMap({ history: { today, secondsPerDay } }: { history: History }) {
  function cell(day: string) {
    const seconds = secondsPerDay.get(day) ?? 0;
    return day > today ? (
      <i key={day} className="future" />
    ) : (
      <i key={day} data-level={levelOf(seconds)} title={listeningText(dayText(day), seconds)} />
    );
  }
  return (
    <Card wide title={translate("一年的样子")} aside={translate("每一格是一天")}>
      <div className="heat-map">
        {lastMondays(today, weeksShown).map((monday) => (
          <div key={monday}>
            {dateOf(monday).getDate() <= 7 && <small>{formatDate(dateOf(monday), { month: "short" })}</small>}
            {week.map((offset) => cell(addDays(monday, offset)))}
          </div>
        ))}
      </div>
      <small className="heat-legend">
        {translate("少")}
        {[0, 1, 2, 3, 4].map((level) => (
          <i key={level} data-level={level} />
        ))}
        {translate("多")}
      </small>
    </Card>
  );
}
