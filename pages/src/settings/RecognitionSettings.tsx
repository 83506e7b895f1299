import { Cloud, Laptop, type LucideIcon } from "lucide-react";
import { useState } from "react";
import { KeyField } from "../assistant/models/KeyField";
import { translate } from "../i18n/translate";
import { useApp, useSetting } from "../state/appStore";
import { changeSettings, saveSettings } from "../state/saveSettings";
import { type CloudAsrEntry, featuredCloudAsr } from "../state/speechServices";
import { Button, Chip } from "../ui/Button";
import { ExternalLink } from "../ui/ExternalLink";
import { Field } from "../ui/Field";
import { EndpointFields } from "./EndpointFields";
import { LocalModels } from "./LocalModels";
import { SettingGroup } from "./SettingRow";
import "./RecognitionSettings.css";

/** It stands below the reading settings, out of sight. */
const reveal = (element: HTMLElement | null) => element?.scrollIntoView();

export function RecognitionSettings() {
  const engine = useSetting("asrEngine");
  const local = engine === "local";
  const askedFor = useApp((state) => state.settingsSection === "asr");
  return (
    <SettingGroup title={translate("如果没有字幕时")}>
      <p className="hint">{translate("先查节目自带的和别人分享的字幕，都没有时才听写。")}</p>
      <div ref={askedFor ? reveal : undefined} className="recognition">
        <div className="engine-choices">
          <EngineChoice
            icon={Laptop}
            title={translate("本机模型")}
            note={translate("免费，音频不出本机")}
            chosen={local}
            engine="local"
          />
          <EngineChoice
            icon={Cloud}
            title={translate("云端服务")}
            note={translate("更快，需要 Key，按量付费")}
            chosen={!local}
            engine={local ? "doubao" : engine}
          />
        </div>
        {local ? <LocalModels /> : <CloudServices engine={engine} />}
      </div>
    </SettingGroup>
  );
}

interface ChoiceProps {
  icon: LucideIcon;
  title: string;
  note: string;
  chosen: boolean;
  engine: string;
}

const EngineChoice = ({ icon: Icon, title, note, chosen, engine }: ChoiceProps) => (
  <button type="button" aria-pressed={chosen} onClick={() => changeSettings({ asrEngine: engine })}>
    <Icon size={20} />
    <strong>{title}</strong>
    <span className="hint">{note}</span>
  </button>
);

function CloudServices({ engine }: { engine: string }) {
  const services = useSetting("cloudAsr");
  const [showsAll, setShowsAll] = useState(false);
  const shown = Object.values(services).filter(({ id }) => showsAll || id === engine || featuredCloudAsr.includes(id));
  const current = services[engine];
  return (
    <>
      <div className="chip-row">
        {shown.map(({ id, name }) => (
          <Chip key={id} selected={id === engine} onClick={() => changeSettings({ asrEngine: id })}>
            {translate(name)}
          </Chip>
        ))}
        {!showsAll && (
          <Button small variant="ghost" onClick={() => setShowsAll(true)}>
            {translate("更多")}
          </Button>
        )}
      </div>
      {current && (
        <CloudEditor
          key={engine}
          service={current}
          onChange={(service) => saveSettings({ cloudAsr: { ...services, [engine]: service } }, "debounced")}
        />
      )}
    </>
  );
}

function CloudEditor({ service, onChange }: { service: CloudAsrEntry; onChange(service: CloudAsrEntry): void }) {
  const { id, name, note, models, needsKey, keyUrl, protocol } = service;
  return (
    <>
      <p className="hint">
        {translate("{note}。识别时音频会发送到 {name}。", { note: translate(note), name: translate(name) })}
      </p>
      <EndpointFields
        endpoint={service}
        suggestions={models}
        chips={models.length > 1 ? models : []}
        onChange={(change) => onChange({ ...service, ...change })}
      />
      {needsKey && (
        <Field label="API Key" aside={keyUrl && <ExternalLink href={keyUrl}>{translate("获取 Key")}</ExternalLink>}>
          <KeyField entry={`asr.${id}`} />
          {protocol === "deepseek" && (
            <p className="hint">{translate("已在「AI 模型」里填过 DeepSeek Key 的话，这里可以留空。")}</p>
          )}
        </Field>
      )}
    </>
  );
}
