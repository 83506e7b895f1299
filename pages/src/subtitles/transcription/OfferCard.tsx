import { Captions, ChevronDown, KeyRound } from "lucide-react";
import { useEffect, useId, useState } from "react";
import { errorMessage } from "../../bridge/errors";
import type { AsrModelInfo, Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { useApp } from "../../state/appStore";
import { openSettings } from "../../state/navigation";
import { saveSettings } from "../../state/saveSettings";
import { notifyError } from "../../state/toast";
import { Button } from "../../ui/Button";
import { EmptyState } from "../../ui/EmptyState";
import { formatSize } from "../../ui/format";
import { NightNote } from "../../ui/NightNote";
import { useEntry } from "../transcriptStore";
import { EngineSelect } from "./EngineSelect";
import {
  type Engine,
  generateSubtitles,
  localEngine,
  startedEpisodes,
  useCloudAccess,
  useEngineChoice,
} from "./engineChoice";
import { modelBytes } from "./modelDownload";

const choose = (engine: Engine) => saveSettings(engine).catch(notifyError);

export function OfferCard({ episode }: { episode: Episode }) {
  const { models, model, cloud } = useEngineChoice();
  const access = useCloudAccess(cloud);
  const lookup = useEntry("officialChecked", episode.id);
  const lookupError = useEntry("officialError", episode.id);
  const name = translate(cloud?.name ?? "");
  const ready = model && (cloud ? access : model.installed);
  useAutomaticStart(episode, Boolean(ready) && lookup === "none");

  return (
    <EmptyState
      drawing="subtitles"
      title={translate("这集还没有字幕")}
      note={
        cloud
          ? translate("用{name}生成，音频会上传到该服务，速度更快。生成后自动翻译成中文。", { name })
          : translate("用本机模型生成，音频只在这台电脑上处理。生成后自动翻译成中文。")
      }
    >
      {lookup === "error" && (
        <p className="generation-warning">
          {translate("节目自带的字幕没读到：{error}", { error: errorMessage(lookupError) })}
        </p>
      )}
      {access === false ? (
        <>
          <Button variant="primary" icon={KeyRound} onClick={() => openSettings("asr")}>
            {translate("先填写 API Key")}
          </Button>
          <p className="generation-hint">{translate("用{name}识别需要它的 API Key，填好就能开始", { name })}</p>
        </>
      ) : (
        <Button variant="primary" icon={Captions} disabled={!model} onClick={() => generateSubtitles(episode)}>
          {translate("生成字幕")}
        </Button>
      )}
      {!cloud && model && !model.installed && <DownloadHint model={model} models={models} />}
      <EngineSettings />
    </EmptyState>
  );
}

/** Somebody who is already listening should not have to ask. */
function useAutomaticStart(episode: Episode, possible: boolean) {
  const listening = useApp(({ current, playing }) => playing && current?.id === episode.id);
  const untried = !useEntry("asr", episode.id);
  useEffect(() => {
    if (possible && listening && untried && !startedEpisodes.has(episode.id)) generateSubtitles(episode);
  }, [episode, possible, listening, untried]);
}

function DownloadHint({ model, models }: { model: AsrModelInfo; models: AsrModelInfo[] }) {
  const installed = models.filter((each) => each.installed);
  const other = installed.find(({ from }) => !from) ?? installed[0];
  const name = translate(other?.name ?? "");
  return (
    <div className="generation-hint">
      <p>{translate("第一次会先下载识别模型（约 {size}），之后不用再下载", { size: formatSize(modelBytes(model)) })}</p>
      {other && (
        <Button small variant="link" onClick={() => choose(localEngine(other))}>
          {other.from
            ? translate("改用{app}里已有的 {name}，不用下载", { app: translate(other.from), name })
            : translate("改用已下载的 {name}", { name })}
        </Button>
      )}
    </div>
  );
}

function EngineSettings() {
  const [open, setOpen] = useState(false);
  const selectId = useId();
  return (
    <>
      <Button small variant="ghost" className="generation-toggle" aria-expanded={open} onClick={() => setOpen(!open)}>
        {translate("识别设置")}
        <ChevronDown size={14} />
      </Button>
      {open && (
        <div className="generation-engine">
          <label htmlFor={selectId}>{translate("识别方式")}</label>
          <EngineSelect id={selectId} onSelect={choose} />
        </div>
      )}
      {!open && <NightNote />}
    </>
  );
}
