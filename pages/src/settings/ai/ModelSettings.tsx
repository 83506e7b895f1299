import { useState } from "react";
import { agentKindOf } from "../../assistant/models/agents";
import { useKeyPresence } from "../../assistant/models/keys";
import { translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { AgentDetail } from "./AgentDetail";
import { apiProviders, isSplit, providerOfAgent } from "./choices";
import { ProviderEditor } from "./ProviderEditor";
import { ProviderList } from "./ProviderList";
import { SplitModels } from "./SplitModels";
import "./ModelSettings.css";

export function ModelSettings() {
  const settings = useSettings();
  const [selected, setSelected] = useState(settings.chatProvider);
  const keys = useKeyPresence(
    apiProviders(settings)
      .filter(({ needsKey }) => needsKey)
      .map(({ id }) => id),
  );
  const kind = agentKindOf({ id: selected });
  const provider = settings.providers[selected];
  return (
    <>
      <Summary />
      <div className="model-browser">
        <ProviderList keys={keys} selected={selected} onSelect={setSelected} />
        <div className="model-detail" key={selected}>
          {kind ? (
            <AgentDetail kind={kind} provider={providerOfAgent(settings, { kind })} />
          ) : (
            provider && <ProviderEditor provider={provider} />
          )}
        </div>
      </div>
      <SplitModels keys={keys} />
    </>
  );
}

function Summary() {
  const settings = useSettings();
  const nameOf = (id: string) => translate(settings.providers[id]?.name ?? "没有设置");
  const name = nameOf(settings.chatProvider);
  const translator =
    settings.translateMode === "google" ? translate("谷歌翻译（免费）") : nameOf(settings.translateProvider);
  return (
    <div className="model-summary">
      {isSplit(settings) ? (
        <strong>{translate("问答：{a} · 字幕翻译：{b}", { a: name, b: translator })}</strong>
      ) : (
        <p>
          <strong>{translate("当前：{name}", { name })}</strong>
          <span className="muted"> · {translate("管问答、导读和翻译")}</span>
        </p>
      )}
      {settings.autoPicked === settings.chatProvider && !settings.modelChosen && (
        <p className="hint">{translate("检测到你已登录 {name}，已自动设为默认模型。", { name })}</p>
      )}
    </div>
  );
}
