import { CalendarDays, ChevronLeft, ChevronRight, X } from "lucide-react";
import { useState } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { Chip, IconButton } from "../ui/Button";
import { classes } from "../ui/classes";
import { formatDate } from "../ui/format";
import { countByMonth, firstDayOf, monthKey, yearOf } from "./months";
import "./MonthFilter.css";

interface Props {
  episodes: Episode[];
  selected: string | undefined;
  onSelect(month: string | undefined): void;
}

const monthName = (key: string) => formatDate(firstDayOf(key), { year: "numeric", month: "long" });

/** A year of months, each tinted by how many episodes it has. */
export function MonthFilter({ episodes, selected, onSelect }: Props) {
  const [movedTo, setMovedTo] = useState<number>();
  const counts = countByMonth(episodes);
  if (counts.size < 2) return null;

  const years = [...counts.keys()].map(yearOf).sort((a, b) => a - b);
  const year = movedTo ?? (selected ? yearOf(selected) : Math.max(...years));
  const earlier = years.findLast((each) => each < year);
  const later = years.find((each) => each > year);
  const months = Array.from({ length: 12 }, (_, index) => {
    const key = monthKey(year, index);
    return { key, count: counts.get(key) ?? 0 };
  });
  const largest = Math.max(...counts.values());

  return (
    <section className="month-filter" aria-label={translate("按月份筛选")}>
      <header>
        <CalendarDays size={15} />
        <IconButton
          small
          icon={ChevronLeft}
          label={translate("上一年")}
          disabled={earlier === undefined}
          onClick={() => setMovedTo(earlier)}
        />
        <strong>{year}</strong>
        <IconButton
          small
          icon={ChevronRight}
          label={translate("下一年")}
          disabled={later === undefined}
          onClick={() => setMovedTo(later)}
        />
        <small>{translate("{n} 期", { n: months.reduce((sum, { count }) => sum + count, 0) })}</small>
        {selected && (
          <Chip selected onClick={() => onSelect(undefined)}>
            {monthName(selected)}
            <X size={13} />
          </Chip>
        )}
      </header>
      <div className="month-grid">
        {months.map(({ key, count }) => (
          <button
            key={key}
            type="button"
            className={classes("month-cell", count > 0.6 * largest && "hot")}
            style={{ "--heat": count && 0.18 + (0.6 * count) / largest }}
            title={
              count > 0
                ? translate("{month} · {n} 期", { month: monthName(key), n: count })
                : translate("{month}没有节目", { month: monthName(key) })
            }
            disabled={count === 0}
            aria-pressed={key === selected}
            onClick={() => onSelect(key === selected ? undefined : key)}
          >
            <small>{formatDate(firstDayOf(key), { month: "short" })}</small>
            <strong>{count || "·"}</strong>
          </button>
        ))}
      </div>
    </section>
  );
}
