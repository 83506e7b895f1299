import { X } from "lucide-react";
import { translate } from "../i18n/translate";
import { appStore, useApp } from "../state/appStore";
import { go, openAddDialog } from "../state/navigation";
import { Button, IconButton } from "../ui/Button";
import { Illustration } from "../ui/Illustration";
import "./WelcomeCard.css";

export function WelcomeCard() {
  const settingUp = useApp((state) => state.settingUp);
  const count = useApp((state) => state.shows.length);
  return (
    <section className="welcome-card">
      <Illustration drawing={settingUp ? "bars" : "subtitles"} width={84} busy={settingUp} />
      <div>
        <h2>{translate("欢迎使用 Vorlane")}</h2>
        <p role="status">
          {settingUp ? translate("正在为你准备几档精选节目…") : outcome(count)} {translate("想听自己的？")}
        </p>
        <div className="row">
          <Button small variant="primary" onClick={() => openAddDialog("import")}>
            {translate("导入 YouTube / 小宇宙订阅")}
          </Button>
          <Button small variant="ghost" onClick={() => go({ kind: "discover" })}>
            {translate("发现更多节目")}
          </Button>
        </div>
      </div>
      <IconButton icon={X} label={translate("关闭")} onClick={() => appStore.setState({ welcome: false })} />
    </section>
  );
}

const outcome = (count: number) =>
  count > 0
    ? translate("已经为你订阅了 {n} 档精选节目，点任意一集就有双语字幕。", { n: count })
    : translate("精选节目没有订阅成功，请检查网络或代理。");
