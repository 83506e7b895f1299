import { FolderOpen, Trash2 } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useStore } from "zustand";
import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { StorageInfo } from "../bridge/records";
import { translate } from "../i18n/translate";
import { confirmClearingCopies, offlineStore } from "../player/offline";
import { go, openSettings } from "../state/navigation";
import { notifyError } from "../state/toast";
import { Button, IconButton } from "../ui/Button";
import { formatSize } from "../ui/format";
import { ExpandingRow, SettingRow } from "./SettingRow";

export function StorageSettings({ onLeave }: { onLeave(): void }) {
  const copies = useStore(offlineStore, ({ saved }) => Object.keys(saved).length);
  const [sizes, setSizes] = useState<StorageInfo>();
  const measure = useCallback(() => api.storageInfo().then(setSizes, ignore), []);
  useEffect(() => {
    measure();
    return offlineStore.subscribe((now, before) => now.saved !== before.saved && measure());
  }, [measure]);

  function showDownloads() {
    onLeave();
    go({ kind: "downloads" });
  }

  const total = sizes && sizes.downloads + sizes.models + sizes.library + sizes.temp;
  return (
    <ExpandingRow label={translate("存储")} note={sizes && translate("占用 {size}", { size: sizeText(total) })}>
      <SettingRow
        label={translate("离线下载")}
        note={translate(copies > 0 ? "{n} 集音频，没有网络也能听" : "在单集页点下载按钮，就能离线收听", { n: copies })}
      >
        {copies > 0 && (
          <>
            <Button small onClick={showDownloads}>
              {translate("查看")}
            </Button>
            <IconButton
              icon={Trash2}
              label={translate("全部删除")}
              onClick={() => confirmClearingCopies().catch(notifyError)}
            />
          </>
        )}
        <FolderButton kind="downloads" />
        <Size bytes={sizes?.downloads} />
      </SettingRow>
      <SettingRow label={translate("语音识别模型")} note={translate("本机识别用的模型，在「语音识别」里下载或删除")}>
        <Button small onClick={() => openSettings("asr")}>
          {translate("管理")}
        </Button>
        <FolderButton kind="models" />
        <Size bytes={sizes?.models} />
      </SettingRow>
      <SettingRow label={translate("节目库")} note={translate("订阅、字幕、翻译、精读和收听进度")}>
        <FolderButton kind="data" />
        <Size bytes={sizes?.library} />
      </SettingRow>
      {sizes && sizes.temp > 0 && (
        <SettingRow label={translate("临时文件")} note={translate("中断的识别留下的音频，可以放心清理")}>
          <Button small onClick={() => api.clearTemp().then(measure, notifyError)}>
            {translate("清理")}
          </Button>
          <Size bytes={sizes.temp} />
        </SettingRow>
      )}
    </ExpandingRow>
  );
}

function sizeText(bytes: number | undefined) {
  if (bytes === undefined) return "…";
  return bytes === 0 ? "0 MB" : formatSize(bytes);
}

const Size = ({ bytes }: { bytes: number | undefined }) => <span className="storage-size">{sizeText(bytes)}</span>;

const FolderButton = ({ kind }: { kind: Parameters<typeof api.openDataFolder>[0] }) => (
  <Button small variant="ghost" icon={FolderOpen} onClick={() => api.openDataFolder(kind).catch(notifyError)}>
    {translate("打开文件夹")}
  </Button>
);
