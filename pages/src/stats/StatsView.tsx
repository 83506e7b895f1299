import { useMemo, useState } from "react";
import { api } from "../bridge/api";
import type { ListenRow } from "../bridge/records";
import { translate } from "../i18n/translate";
import { go } from "../state/navigation";
import { Button } from "../ui/Button";
import { Segmented } from "../ui/Choices";
import { EmptyState } from "../ui/EmptyState";
import { useAnswer } from "../ui/useAnswer";
import { addDays, dayOf } from "./days";
import { figuresOf } from "./figures";
import { Growth } from "./Growth";
import { HeatMap } from "./HeatMap";
import { Facts, Topics, TopShows } from "./Highlights";
import { historyOf } from "./history";
import { Lead } from "./Lead";
import { ListeningClock } from "./ListeningClock";
import { Portrait } from "./Portrait";
import { isLogged } from "./rows";
import { type Period, periods } from "./wording";
import "./StatsView.css";
import "./charts.css";

const fetchRows = () =>
  api
    .listeningStats(addDays(dayOf(new Date()), -periods.all.days))
    .then((rows) => rows.filter(isLogged))
    .catch(() => []);

export default function StatsView() {
  const rows = useAnswer(fetchRows);
  return (
    <div className="page">
      <div className="stats">{rows && (rows.length > 0 ? <Overview rows={rows} /> : <NothingYet />)}</div>
    </div>
  );
}

const NothingYet = () => (
  <>
    <h1>{translate("收听统计")}</h1>
    <EmptyState
      drawing="headphones"
      title={translate("还没有收听记录")}
      note={translate("从这一版开始，听过的每一分钟都会记在这里，只存在你的电脑上。")}
    >
      <Button variant="primary" onClick={() => go({ kind: "latest" })}>
        {translate("去听一集")}
      </Button>
    </EmptyState>
  </>
);

function Overview({ rows }: { rows: ListenRow[] }) {
  const [period, setPeriod] = useState<Period>("month");
  const history = useMemo(() => historyOf(rows, dayOf(new Date())), [rows]);
  const figures = useMemo(() => figuresOf(rows, history, periods[period].days), [rows, history, period]);
  const range = translate(periods[period].name);
  return (
    <>
      <header className="stats-head">
        <h1>{translate("收听统计")}</h1>
        <Segmented
          options={(Object.keys(periods) as Period[]).map((value) => ({
            value,
            label: translate(periods[value].name),
          }))}
          value={period}
          onChange={setPeriod}
        />
      </header>
      <div className="stats-cards">
        {figures.seconds < 60 ? (
          <p className="stats-card wide muted">{translate("{range}还没有收听。挑一集，从这里开始。", { range })}</p>
        ) : (
          <>
            <Lead range={range} figures={figures} history={history} />
            <TopShows shows={figures.shows} today={history.today} />
            <ListeningClock figures={figures} />
            <Facts figures={figures} history={history} />
            <Topics figures={figures} />
            <Growth weeks={history.weeks} />
            <Portrait key={period} period={period} figures={figures} />
          </>
        )}
        <HeatMap history={history} />
      </div>
      <footer className="hint">{translate("只统计真正在播放的时间，拖动进度条不算。数据只保存在这台电脑上。")}</footer>
    </>
  );
}
