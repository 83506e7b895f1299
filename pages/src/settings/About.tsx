import { useStore } from "zustand";
import { repository } from "../bridge/addresses";
import { desktop } from "../bridge/desktop";
import { translate } from "../i18n/translate";
import { useApp, useSetting } from "../state/appStore";
import { changeSettings } from "../state/saveSettings";
import { hasUpdate, type UpdateState, updateStore } from "../state/updateStore";
import { Button } from "../ui/Button";
import { Switch } from "../ui/Choices";
import { ExternalLink } from "../ui/ExternalLink";
import { joinFacts } from "../ui/format";
import { Logo } from "../ui/Logo";
import { useAnswer } from "../ui/useAnswer";
import { DownloadPageButton, downloadingText } from "./update/UpdateCard";
import { checkForUpdates, installAndRestart, isWorking } from "./update/updates";
import "./About.css";

export function About() {
  const version = useAnswer(desktop.version);
  const uiBuild = useApp((state) => state.uiBuild);
  const makerServices = useApp((state) => state.makerServices === true);
  return (
    <div className="about">
      <header>
        <Logo size={72} />
        <h3>Vorlane</h3>
        <p className="hint about-version">
          {joinFacts(
            version && translate("版本 {version}", { version }),
            typeof uiBuild === "number" && translate("界面更新 {n}", { n: uiBuild }),
          )}
        </p>
        <p>{translate("海外好播客，配上中文字幕、精读与 AI 问答。")}</p>
      </header>
      {makerServices ? <Updates /> : <p className="hint">{translate("这个版本没有连接更新服务，不会收到更新。")}</p>}
      {makerServices && (
        <footer>
          <ExternalLink href={`${repository}/issues/new`}>{translate("反馈问题")}</ExternalLink>
          <ExternalLink href={`${repository}#readme`}>{translate("使用说明")}</ExternalLink>
          <ExternalLink href={repository}>{translate("源代码")}</ExternalLink>
        </footer>
      )}
    </div>
  );
}

function Updates() {
  const update = useStore(updateStore);
  const autoUpdate = useSetting("autoUpdate");
  const failed = update.phase === "error";
  return (
    <>
      <div className="about-update">
        {hasUpdate(update) ? (
          <Button variant="primary" onClick={installAndRestart}>
            {translate(update.phase === "ready" ? "立即重启以更新" : "更新并重启")}
          </Button>
        ) : (
          <Button busy={isWorking(update)} onClick={() => checkForUpdates("manual")}>
            {translate("检查更新")}
          </Button>
        )}
        <p role="status" className={failed ? "error-text" : "hint"}>
          {statusLine(update)}
        </p>
        {failed && <DownloadPageButton />}
      </div>
      <Switch checked={autoUpdate} onChange={(on) => changeSettings({ autoUpdate: on })}>
        {translate("自动下载新版本，重启后生效")}
      </Switch>
    </>
  );
}

function statusLine({ phase, version = "", progress, error = "" }: UpdateState) {
  switch (phase) {
    case "latest":
      return translate("已经是最新版本");
    case "available":
      return translate("Vorlane {version} 可以更新了", { version });
    case "ready":
      return translate("Vorlane {version} 已下载好，重启即可完成更新", { version });
    case "downloading":
      return downloadingText(progress);
    case "error":
      return translate("检查更新失败：{error}", { error });
    default:
      return "";
  }
}
