import { FolderOpen, Trash2 } from "lucide-react";
import { useStore } from "zustand";
import { api } from "../bridge/api";
import { translate } from "../i18n/translate";
import { confirmClearingCopies, offlineStore } from "../player/offline";
import { EmptyList, EpisodeList } from "../shows/EpisodeList";
import { PageHeading } from "../shows/Headings";
import { notifyError } from "../state/toast";
import { Button } from "../ui/Button";
import { formatSize } from "../ui/format";
import { LoadFailure } from "../ui/LoadFailure";
import { useDownloadIds, useEpisodes } from "./useEpisodes";

export default function DownloadsPage() {
  const { answer: episodes, failure, retry } = useEpisodes(useDownloadIds());
  const copies = Object.values(useStore(offlineStore, ({ saved }) => saved));
  const note =
    copies.length > 0
      ? translate("{n} 集 · 占用 {size} · 没有网络也能听", {
          n: copies.length,
          size: formatSize(copies.reduce((sum, { bytes }) => sum + bytes, 0)),
        })
      : translate("在单集页点下载按钮，就能离线收听");
  return (
    <div className="page">
      <div className="list-column">
        <PageHeading title={translate("已下载")} note={note}>
          <Button small icon={FolderOpen} onClick={() => api.openDataFolder("downloads").catch(notifyError)}>
            {translate("打开文件夹")}
          </Button>
          {copies.length > 0 && (
            <Button small icon={Trash2} onClick={() => confirmClearingCopies().catch(notifyError)}>
              {translate("全部删除")}
            </Button>
          )}
        </PageHeading>
        {failure ? (
          <LoadFailure failure={failure} retry={retry} />
        ) : episodes?.length === 0 ? (
          <EmptyList
            drawing="downloaded"
            title={translate("还没有下载")}
            note={translate("喜欢的单集存到本机，出门没网也能接着听")}
          />
        ) : (
          <EpisodeList episodes={episodes} withShowName />
        )}
      </div>
    </div>
  );
}
