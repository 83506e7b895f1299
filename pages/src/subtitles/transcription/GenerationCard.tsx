import { useEffect } from "react";
import { errorMessage } from "../../bridge/errors";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { useApp } from "../../state/appStore";
import { Button } from "../../ui/Button";
import { EmptyState } from "../../ui/EmptyState";
import { formatSize } from "../../ui/format";
import { Skeleton } from "../../ui/Loading";
import { ProgressBar } from "../../ui/ProgressBar";
import { StatusLine, StatusText } from "../lines/StatusLine";
import { useEntry } from "../transcriptStore";
import { downloadedShare, type ModelProgress, modelDownload, reloadModels, useModels } from "./modelDownload";
import { OfferCard } from "./OfferCard";
import { TranscriptionProgress } from "./TranscriptionProgress";
import { clearTranscription } from "./transcription";
import "./GenerationCard.css";

/** The subtitle pane of an episode that has no transcript yet. */
export function GenerationCard({ episode }: { episode: Episode }) {
  const lookup = useEntry("officialChecked", episode.id) ?? "searching";
  const run = useEntry("asr", episode.id);
  const { downloading } = useModels();
  const searching = lookup === "searching";
  const settingsOpen = useApp((state) => state.settingsOpen);

  // Models can be added and deleted in the settings dialog.
  useEffect(() => {
    if (!searching && !settingsOpen) reloadModels();
  }, [searching, settingsOpen]);

  if (searching) return <Searching />;
  if (downloading) return <ModelDownloadCard progress={downloading} />;
  if (run?.stage === "error") return <FailureCard episodeId={episode.id} error={run.message ?? ""} />;
  if (run && run.stage !== "done") return <TranscriptionProgress episode={episode} run={run} />;
  return <OfferCard episode={episode} />;
}

function Searching() {
  return (
    <>
      <StatusLine>
        <StatusText busy text={translate("正在查找字幕…")} />
      </StatusLine>
      <div className="generation-placeholder">
        {[82, 64, 90, 48, 76, 58].map((width) => (
          <div key={width}>
            <Skeleton width={`${width}%`} height={14} />
            <Skeleton width={`${140 - width}%`} height={10} />
          </div>
        ))}
      </div>
    </>
  );
}

function ModelDownloadCard({ progress }: { progress: ModelProgress }) {
  const { id, received, total } = progress;
  const share = downloadedShare(progress);
  return (
    <EmptyState
      drawing="tray"
      title={translate("正在准备识别模型")}
      busy
      note={translate("只需下载这一次，完成后自动生成字幕。可以先听着。")}
    >
      <div className="generation-download">
        <ProgressBar share={Math.max(0.02, share)} />
        <small>{Math.round(share * 100)}%</small>
        {total && <small>{`${formatSize(received)} / ${formatSize(total)}`}</small>}
      </div>
      <Button small onClick={() => modelDownload.cancel(id)}>
        {translate("取消")}
      </Button>
    </EmptyState>
  );
}

const withoutAddresses = (text: string) => text.replace(/(?:[:：]\s*)?https?:\/\/[^\s（）()]+/g, "");

function FailureCard({ episodeId, error }: { episodeId: string; error: string }) {
  const message = errorMessage(error);
  return (
    <EmptyState
      drawing="flatline"
      title={translate("字幕没有生成成功")}
      note={translate("可以换一个识别模型，或检查网络后再试。")}
    >
      <p className="generation-error error-text line-clamp" title={message}>
        {withoutAddresses(message)}
      </p>
      <Button variant="primary" onClick={() => clearTranscription(episodeId)}>
        {translate("重试")}
      </Button>
    </EmptyState>
  );
}
