import { useMemo, useState } from "react";
import type { Episode, Segment } from "../../bridge/records";
import { translateMessage } from "../../i18n/messages";
import { translate } from "../../i18n/translate";
import { useApp, useSetting } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import { notifyError } from "../../state/toast";
import { Button } from "../../ui/Button";
import { formatClock, joinFacts } from "../../ui/format";
import { Illustration } from "../../ui/Illustration";
import { useActiveLine } from "../activeLine";
import { Line } from "../lines/Line";
import { LineList } from "../lines/LineList";
import { StatusLine, StatusText } from "../lines/StatusLine";
import type { Transcription } from "../transcriptStore";
import { EngineSelect } from "./EngineSelect";
import { type Engine, generateSubtitles } from "./engineChoice";
import { cancelTranscription } from "./transcription";

interface Props {
  episode: Episode;
  run: Transcription;
}

export function TranscriptionProgress({ episode, run }: Props) {
  const [stopping, setStopping] = useState(false);

  async function stop() {
    setStopping(true);
    await cancelTranscription(episode.id).finally(() => setStopping(false));
  }

  async function switchTo(engine: Engine) {
    await saveSettings(engine);
    await stop();
    await generateSubtitles(episode);
  }

  return (
    <>
      <StatusLine>
        <StatusText
          text={joinFacts(activity(run, episode.duration), `${Math.round(run.progress * 100)}%`)}
          progress={run.progress}
        >
          <EngineSelect
            className="generation-switch"
            prompt={translate("换一种方式…")}
            aria-label={translate("换一种识别方式")}
            title={translate("换一种识别方式（从头开始）")}
            disabled={stopping}
            onSelect={(engine) => switchTo(engine).catch(notifyError)}
          />
          <Button small busy={stopping} onClick={() => stop().catch(notifyError)}>
            {translate("取消")}
          </Button>
        </StatusText>
      </StatusLine>
      {run.live.length > 0 ? <LiveLines episodeId={episode.id} live={run.live} /> : <Waiting stage={run.stage} />}
    </>
  );
}

function activity({ message, stage, progress }: Transcription, duration: number | null) {
  if (message) return translateMessage(message);
  if (stage === "download") return translate("正在获取音频");
  if (!duration) return translate("正在识别");
  return translate("正在识别 · {elapsed} / {total}", {
    elapsed: formatClock(progress * duration),
    total: formatClock(duration),
  });
}

/** They follow the playback when there is one, else the recognition. */
function LiveLines({ episodeId, live }: { episodeId: string; live: Segment[] }) {
  const active = useActiveLine(episodeId, live);
  const playing = useApp((state) => state.playing);
  const lines = useMemo(() => [...live.keys()], [live]);
  const newest = live.length - 1;
  return (
    <LineList
      lines={lines}
      centre={playing && active >= 0 ? active : newest}
      yieldsToWheel
      drawLine={(index) =>
        live[index] && (
          <Line
            key={index}
            episodeId={episodeId}
            segment={live[index]}
            mode="original"
            active={index === active}
            newest={index === newest}
          />
        )
      }
    />
  );
}

function Waiting({ stage }: Pick<Transcription, "stage">) {
  const model = useSetting("asrModel");
  const engine = useSetting("asrEngine");
  const whenRecognising =
    engine === "local" && model === "qwen3-asr"
      ? translate("识别完成后会一次性显示全部文字")
      : translate("识别出的文字会实时出现在这里");
  return (
    <div className="empty-state">
      <Illustration drawing={stage === "download" ? "tray" : "subtitles"} busy />
      <p className="empty-state-note">
        {stage === "download" ? translate("先把音频取回来，马上开始听写") : whenRecognising}
      </p>
    </div>
  );
}
