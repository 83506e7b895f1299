import type { ComponentProps } from "react";
import type { AsrModelInfo } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { useSetting } from "../../state/appStore";
import { openSettings } from "../../state/navigation";
import { featuredCloudAsr } from "../../state/speechServices";
import { formatSize, joinFacts } from "../../ui/format";
import { type Engine, localEngine, useEngineChoice } from "./engineChoice";
import { modelBytes } from "./modelDownload";

interface Props extends Omit<ComponentProps<"select">, "onSelect"> {
  /** Shown in place of the present choice, which is then not offered. */
  prompt?: string;
  onSelect(engine: Engine): void;
}

interface Entry {
  value: string;
  label: string;
  engine: Engine;
}

const modelLabel = (model: AsrModelInfo) =>
  joinFacts(translate(model.name), !model.installed && formatSize(modelBytes(model)));

export function EngineSelect({ prompt, onSelect, ...rest }: Props) {
  const { models, model, cloud } = useEngineChoice();
  const services = Object.values(useSetting("cloudAsr"));
  const present = cloud ? `cloud:${cloud.id}` : `local:${model?.id}`;

  const local: Entry[] = models
    .filter((each) => each.id === "qwen3-asr" || each.installed || (!cloud && each === model))
    .map((each) => ({ value: `local:${each.id}`, label: modelLabel(each), engine: localEngine(each) }));
  const remote: Entry[] = services
    .filter((each) => featuredCloudAsr.includes(each.id) || each === cloud)
    .map(({ id, name }) => ({ value: `cloud:${id}`, label: translate(name), engine: { asrEngine: id } }));

  function choose(chosen: string) {
    const entry = [...local, ...remote].find(({ value }) => value === chosen);
    if (entry) onSelect(entry.engine);
    else openSettings("asr");
  }

  function group(label: string, entries: Entry[]) {
    const offered = entries.filter(({ value }) => !prompt || value !== present);
    return (
      offered.length > 0 && (
        <optgroup label={label}>
          {offered.map((entry) => (
            <option key={entry.value} value={entry.value}>
              {entry.label}
            </option>
          ))}
        </optgroup>
      )
    );
  }

  return (
    <select {...rest} value={prompt ? "" : present} onChange={(event) => choose(event.target.value)}>
      {prompt && (
        <option value="" disabled>
          {prompt}
        </option>
      )}
      {group(translate("本机模型 · 音频不出本机"), local)}
      {group(translate("云端服务 · 更快，需要 Key"), remote)}
      <option value="more">{translate("更多")}…</option>
    </select>
  );
}
