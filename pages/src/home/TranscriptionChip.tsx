import { useStore } from "zustand";
import { useShallow } from "zustand/shallow";
import { translateMessage } from "../i18n/messages";
import { translate } from "../i18n/translate";
import { openEpisode } from "../state/navigation";
import { transcriptStore } from "../subtitles/transcriptStore";
import { joinFacts } from "../ui/format";
import { Spinner } from "../ui/Loading";

/** Keeps a running transcription in sight wherever the user goes. */
export function TranscriptionChip() {
  const [id, transcription] = useStore(
    transcriptStore,
    useShallow(
      ({ asr }) =>
        Object.entries(asr).find(([, each]) => each?.stage === "download" || each?.stage === "transcribe") ?? [],
    ),
  );
  if (!id || !transcription) return null;

  const { stage, message, progress } = transcription;
  const step =
    stage === "transcribe" ? translate("正在生成字幕") : translateMessage(message ?? "") || translate("正在准备");
  const label = joinFacts(step, `${Math.round(progress * 100)}%`);
  return (
    <button type="button" className="sidebar-item transcription-chip" title={label} onClick={() => openEpisode({ id })}>
      <Spinner size={15} />
      <span className="ellipsis">{label}</span>
    </button>
  );
}
