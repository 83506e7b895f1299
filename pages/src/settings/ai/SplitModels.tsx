import { useStore } from "zustand";
import { agentStore } from "../../assistant/models/agentStore";
import type { KeyPresence } from "../../assistant/models/keys";
import { translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { changeSettings } from "../../state/saveSettings";
import { Segmented } from "../../ui/Choices";
import { Disclosure } from "../../ui/Disclosure";
import { SelectRow, SettingRow } from "../SettingRow";
import { apiProviders, isSplit, isUsable, providerOfAgent } from "./choices";

/** One model for questions and guides, another for translation. */
export function SplitModels({ keys }: { keys: KeyPresence }) {
  const settings = useSettings();
  const found = useStore(agentStore, (state) => state.found);
  const { providers, chatProvider, translateProvider, translateQuality } = settings;
  const byGoogle = settings.translateMode === "google";

  const usable = [
    ...(found ?? []).map((agent) => providerOfAgent(settings, agent)),
    ...apiProviders(settings).filter((provider) => isUsable(provider, keys)),
  ];
  function choicesWith(current: string) {
    const choices = usable.some(({ id }) => id === current)
      ? usable
      : [...usable, { id: current, name: providers[current]?.name ?? current }];
    return choices.map(({ id, name }) => ({ value: id, label: translate(name) }));
  }

  return (
    <Disclosure label={translate("问答和翻译分别用不同模型")} initiallyOpen={isSplit(settings)}>
      <div className="split-models">
        <SelectRow
          label={translate("问答和导读")}
          options={choicesWith(chatProvider)}
          value={chatProvider}
          onChange={(id) => changeSettings({ chatProvider: id, chatModel: "", modelChosen: true })}
        />
        <SelectRow
          label={translate("字幕翻译")}
          options={[{ value: "google", label: translate("谷歌翻译（免费）") }, ...choicesWith(translateProvider)]}
          value={byGoogle ? "google" : translateProvider}
          onChange={(id) =>
            changeSettings(
              id === "google"
                ? { translateMode: "google" }
                : { translateMode: "auto", translateProvider: id, modelChosen: true },
            )
          }
        />
        {!byGoogle && (
          <SettingRow
            label={translate("翻译方式")}
            note={translate(
              translateQuality === "best" ? "翻完再通读润色一遍，更准，时间和费用约多一倍。" : "一遍翻完，最快。",
            )}
          >
            <Segmented
              label={translate("翻译方式")}
              options={[
                { value: "fast", label: translate("快速") },
                { value: "best", label: translate("精翻") },
              ]}
              value={translateQuality}
              onChange={(quality) => changeSettings({ translateQuality: quality })}
            />
          </SettingRow>
        )}
      </div>
    </Disclosure>
  );
}
