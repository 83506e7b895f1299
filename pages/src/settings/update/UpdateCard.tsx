import { X } from "lucide-react";
import { useStore } from "zustand";
import { downloadPage } from "../../bridge/addresses";
import { translate } from "../../i18n/translate";
import { useApp } from "../../state/appStore";
import { hasUpdate, type UpdateState, updateStore } from "../../state/updateStore";
import { Button, IconButton } from "../../ui/Button";
import { openLink } from "../../ui/ExternalLink";
import { Spinner } from "../../ui/Loading";
import { Logo } from "../../ui/Logo";
import { ProgressBar } from "../../ui/ProgressBar";
import { dismissUpdate, installAndRestart, isWorking, showsCard } from "./updates";
import "./UpdateCard.css";

const shareOfUnknownLength = 0.08;

export function UpdateCard() {
  const update = useStore(updateStore);
  if (!showsCard(update)) return null;
  const [title, note] = wording(update);
  return (
    <div className="update-card floating-card" role="status">
      <Logo size={34} />
      <div className="update-card-text">
        <strong>{title}</strong>
        {update.phase === "downloading" ? (
          <ProgressBar share={update.progress ?? shareOfUnknownLength} />
        ) : (
          <small>{note}</small>
        )}
      </div>
      {hasUpdate(update) && (
        <Button small variant="primary" onClick={installAndRestart}>
          {translate(update.phase === "ready" ? "立即重启" : "更新并重启")}
        </Button>
      )}
      {update.phase === "error" && <DownloadPageButton />}
      {isWorking(update) ? (
        <Spinner />
      ) : (
        <IconButton small icon={X} label={translate("稍后")} onClick={dismissUpdate} />
      )}
    </div>
  );
}

function wording({ phase, version = "", progress, error }: UpdateState) {
  switch (phase) {
    case "downloading":
      return [downloadingText(progress)];
    case "error":
      return [translate("更新没有完成"), error];
    case "available":
      return [translate("Vorlane {version} 可以更新了", { version }), translate("更新后会自动重启，播放进度会保留")];
    default:
      return [translate("Vorlane {version} 已下载好", { version }), translate("重启即可完成更新，播放进度会保留")];
  }
}

export const downloadingText = (progress: number | null) =>
  progress === null
    ? translate("正在下载新版本…")
    : translate("正在下载新版本 {pct}%", { pct: Math.round(progress * 100) });

export function DownloadPageButton() {
  const makerServices = useApp((state) => state.makerServices === true);
  return (
    makerServices && (
      <Button small onClick={() => openLink(downloadPage)}>
        {translate("去官网下载")}
      </Button>
    )
  );
}
