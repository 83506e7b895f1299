import { Check, Download, RefreshCw, Trash2, Unlink } from "lucide-react";
import { useEffect, useState } from "react";
import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import type { AsrModelInfo, ModelElsewhere } from "../bridge/records";
import { translateMessage } from "../i18n/messages";
import { translate } from "../i18n/translate";
import { useSetting } from "../state/appStore";
import { unique } from "../state/lists";
import { changeSettings } from "../state/saveSettings";
import { notify, notifyError } from "../state/toast";
import {
  downloadedShare,
  modelBytes,
  modelDownload,
  reloadModels,
  useModels,
} from "../subtitles/transcription/modelDownload";
import { Button, IconButton } from "../ui/Button";
import { Disclosure } from "../ui/Disclosure";
import { formatSize, joinFacts } from "../ui/format";

const recommendedModel = "qwen3-asr";

async function survey(): Promise<ModelElsewhere[]> {
  await reloadModels();
  return api.asrElsewhere().catch(() => []);
}

export function LocalModels() {
  const { models } = useModels();
  const [elsewhere, setElsewhere] = useState<ModelElsewhere[]>([]);
  useEffect(() => {
    survey().then(setElsewhere, ignore);
  }, []);

  async function rescan() {
    await api.rescanModels();
    setElsewhere(await survey());
    notify(translate("已重新查找本机的识别模型"));
  }

  const recommended = models.find(({ id }) => id === recommendedModel);
  return (
    <>
      {recommended && <ModelRow model={recommended} />}
      {elsewhere.length > 0 && !recommended?.installed && (
        <p className="hint">
          {translate(
            "在 {where} 里找到了 Qwen3-ASR，但它是 {format} 格式，Vorlane 的识别程序只能用 GGUF 格式，没法直接共用。下载上面的 Qwen3-ASR（约 960 MB）只需一次。",
            {
              where: unique(elsewhere.map(({ app }) => translateMessage(app))).join("、"),
              format: unique(elsewhere.map(({ format }) => translateMessage(format))).join(" / "),
            },
          )}
        </p>
      )}
      <Disclosure label={translate("其他模型")}>
        {models.map((model) => model !== recommended && <ModelRow key={model.id} model={model} />)}
        <div>
          <Button small icon={RefreshCw} onClick={() => rescan().catch(notifyError)}>
            {translate("重新查找本机已有的模型")}
          </Button>
        </div>
      </Disclosure>
    </>
  );
}

function ModelRow({ model }: { model: AsrModelInfo }) {
  const { id, name, note } = model;
  const chosen = useSetting("asrModel") === id;
  return (
    <div className="row local-model">
      <label>
        <input
          type="radio"
          name="local-model"
          checked={chosen}
          onChange={() => changeSettings({ asrEngine: "local", asrModel: id })}
        />
        <span>{translateMessage(name)}</span>
        <small className="muted">
          {joinFacts(!id.startsWith("file:") && translateMessage(note), formatSize(modelBytes(model)))}
        </small>
      </label>
      <ModelState model={model} />
    </div>
  );
}

function ModelState({ model: { id, installed, from } }: { model: AsrModelInfo }) {
  const { downloading } = useModels();
  if (downloading?.id === id) {
    return (
      <>
        <span className="hint">{Math.round(downloadedShare(downloading) * 100)}%</span>
        <Button small onClick={() => modelDownload.cancel(id)}>
          {translate("取消")}
        </Button>
      </>
    );
  }
  if (!installed) {
    return (
      <Button small icon={Download} disabled={Boolean(downloading)} onClick={() => modelDownload.start(id)}>
        {translate("下载")}
      </Button>
    );
  }
  return (
    <>
      {!from && <Check size={15} color="var(--ok)" />}
      <span className="hint">
        {from ? translate("来自 {app}", { app: translateMessage(from) }) : translate("已下载")}
      </span>
      <IconButton
        icon={from ? Unlink : Trash2}
        label={translate(from ? "不再使用（原文件保留）" : "删除模型")}
        onClick={() => api.deleteModel(id).then(reloadModels, notifyError)}
      />
    </>
  );
}
