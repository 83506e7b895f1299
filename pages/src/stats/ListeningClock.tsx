import { translate } from "../i18n/translate";
import { classes } from "../ui/classes";
import { Card } from "./Card";
import { type Figures, peakHours } from "./figures";
import { listeningText, percent, personaOf } from "./wording";

const faceRadius = 40;
const labelRadius = 30;
const barsFrom = 46;
const notableDifference = 1.15;

export function ListeningClock({ figures }: { figures: Figures }) {
  const { hours, peakHour } = figures;
  const persona = personaOf(peakHour);
  return (
    <Card title={translate("你的收听生物钟")}>
      <div className="listening-clock">
        <Dial hours={hours} peak={peakHours(peakHour)} />
        <div>
          <h3>{translate(persona.name)}</h3>
          <p>{translate(persona.line)}</p>
          <p className="hint">
            {translate("最常在 {from}–{to} 之间听。", { from: `${peakHour}:00`, to: `${(peakHour + 3) % 24}:00` })}
          </p>
          <p className="hint">{weekComparison(figures)}</p>
        </div>
      </div>
    </Card>
  );
}

function weekComparison({ weekdayAverage: weekday, weekendAverage: weekend }: Figures) {
  if (!weekday || !weekend) return "";
  if (weekend > weekday * notableDifference)
    return translate("周末平均每天比工作日多听 {n}%。", { n: percent(weekend / weekday - 1) });
  if (weekday > weekend * notableDifference)
    return translate("工作日平均每天比周末多听 {n}%，节目是你日常的一部分。", { n: percent(weekday / weekend - 1) });
  return translate("工作日和周末听得差不多多。");
}

function Dial({ hours, peak }: { hours: number[]; peak: number[] }) {
  const busiest = Math.max(...hours);
  return (
    <svg viewBox="-110 -110 220 220" width={220} height={220} role="img" aria-label={translate("你的收听生物钟")}>
      <circle r={faceRadius} />
      {[0, 6, 12, 18].map((hour) => {
        const angle = (hour / 12) * Math.PI;
        return (
          <text key={hour} x={labelRadius * Math.sin(angle)} y={-labelRadius * Math.cos(angle)}>
            {hour}
          </text>
        );
      })}
      {hours.map((seconds, hour) => (
        <line
          key={hour}
          className={classes(seconds === 0 ? "silent" : peak.includes(hour) && "peak")}
          y1={-barsFrom}
          y2={-barsFrom - (seconds > 0 ? 6 + 48 * Math.sqrt(seconds / busiest) : 3)}
          transform={`rotate(${((hour + 0.5) / 24) * 360})`}
        >
          <title>{listeningText(`${hour}:00`, seconds)}</title>
        </line>
      ))}
    </svg>
  );
}
