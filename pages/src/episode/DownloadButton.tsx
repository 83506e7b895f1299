import { CircleArrowDown, CircleCheck, FolderOpen, ListMusic, Trash2 } from "lucide-react";
import { api } from "../bridge/api";
import type { DownloadInfo, Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import {
  cancelDownload,
  removeOfflineCopy,
  startDownload,
  useDownloadProgress,
  useOfflineCopy,
} from "../player/offline";
import { confirmDialog } from "../state/confirmDialog";
import { go } from "../state/navigation";
import { notifyError } from "../state/toast";
import { IconButton } from "../ui/Button";
import { classes } from "../ui/classes";
import { formatSize } from "../ui/format";
import { Menu, MenuItem, MenuNote } from "../ui/Menu";
import "./DownloadButton.css";

const celebrationMs = 5000;

export function DownloadButton({ episode }: { episode: Episode }) {
  const progress = useDownloadProgress(episode.id);
  const copy = useOfflineCopy(episode.id);
  if (progress !== undefined) return <RunningDownload episodeId={episode.id} progress={progress} />;
  if (copy) return <SavedCopy copy={copy} />;
  return (
    <IconButton
      icon={CircleArrowDown}
      className="download-button"
      label={translate(episode.audioUrl ? "下载，离线也能听" : "下载音频，离线也能听")}
      onClick={() => startDownload(episode)}
    />
  );
}

function RunningDownload({ episodeId, progress }: { episodeId: string; progress: number | null }) {
  const label = progress
    ? translate("已下载 {pct}%，点一下取消", { pct: Math.round(progress * 100) })
    : translate("正在下载，点一下取消");
  return (
    <button
      type="button"
      className="icon-button download-button"
      title={label}
      aria-label={label}
      onClick={() => cancelDownload(episodeId).catch(notifyError)}
    >
      <svg className={classes("download-ring", !progress && "spinner")} viewBox="0 0 20 20" aria-hidden="true">
        <circle cx={10} cy={10} r={7} />
        <circle cx={10} cy={10} r={7} pathLength={1} strokeDasharray={`${progress || 0.25} 1`} />
      </svg>
    </button>
  );
}

function SavedCopy({ copy: { episodeId, bytes, savedAt } }: { copy: DownloadInfo }) {
  const summary = translate("已下载 · {size}", { size: formatSize(bytes) });
  const className = classes("download-button saved", Date.now() - savedAt < celebrationMs && "celebrating");
  return (
    <Menu
      closeOnLeave
      trigger={(props) => <IconButton icon={CircleCheck} className={className} label={summary} {...props} />}
    >
      <MenuNote>{summary}</MenuNote>
      <MenuItem icon={FolderOpen} onSelect={() => api.revealDownload(episodeId).catch(notifyError)}>
        {translate("在文件夹中显示")}
      </MenuItem>
      <MenuItem icon={ListMusic} onSelect={() => go({ kind: "downloads" })}>
        {translate("管理全部下载")}
      </MenuItem>
      <MenuItem icon={Trash2} danger onSelect={() => confirmRemoval(episodeId).catch(notifyError)}>
        {translate("删除下载")}
      </MenuItem>
    </Menu>
  );
}

async function confirmRemoval(episodeId: string) {
  const confirmed = await confirmDialog({
    title: translate("删除这一集已下载的音频？"),
    message: translate("之后在线播放，字幕和进度都会保留。"),
    ok: translate("删除"),
    danger: true,
  });
  if (confirmed) await removeOfflineCopy(episodeId);
}
