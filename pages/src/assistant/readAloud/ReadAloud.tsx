import { ChevronDown, Square, Volume2 } from "lucide-react";
import { useState } from "react";
import { cloudAsrAddresses } from "../../bridge/addresses";
import { errorText } from "../../bridge/errors";
import { translate } from "../../i18n/translate";
import { useApp, useSettings } from "../../state/appStore";
import { changeSettings, saveSettings } from "../../state/saveSettings";
import { stockVoiceResource, voices } from "../../state/speechServices";
import { notifyError } from "../../state/toast";
import { Button, Chip, IconButton } from "../../ui/Button";
import { Switch } from "../../ui/Choices";
import { Disclosure } from "../../ui/Disclosure";
import { ExternalLink } from "../../ui/ExternalLink";
import { Field, TextInput } from "../../ui/Field";
import { Menu } from "../../ui/Menu";
import { KeyField } from "../models/KeyField";
import { speakText, stopSpeaking } from "./speaker";
import "./ReadAloud.css";

const clonedVoiceResource = "seed-icl-2.0";

interface Props {
  text(): string;
  tooltip?: string;
  /** Where its settings open. They line up with the nearest positioned ancestor. */
  side?: "below" | "above";
}

export function ReadAloud({ text, tooltip = translate("朗读"), side }: Props) {
  const speaking = useApp((state) => state.speaking);
  const [showsSettings, setShowsSettings] = useState(false);

  function report(error: unknown) {
    notifyError(error);
    if (errorText(error).includes("Key")) setShowsSettings(true);
  }

  return (
    <div className="read-aloud">
      {speaking ? (
        <Button small variant="ghost" icon={Square} onClick={stopSpeaking}>
          {translate("停止朗读")}
        </Button>
      ) : (
        <Button small variant="ghost" icon={Volume2} title={tooltip} onClick={() => speakText(text()).catch(report)}>
          {translate("朗读")}
        </Button>
      )}
      <Menu
        role="dialog"
        side={side}
        state={[showsSettings, setShowsSettings]}
        trigger={(props) => <IconButton small icon={ChevronDown} label={translate("朗读设置")} {...props} />}
      >
        <VoiceSettings />
      </Menu>
    </div>
  );
}

function VoiceSettings() {
  const { ttsVoice, ttsResource } = useSettings();
  return (
    <div className="voice-settings">
      <strong>{translate("朗读设置")}</strong>
      <Field label={translate("音色")}>
        <div className="chip-row">
          {voices.map(({ id, label }) => (
            <Chip
              key={id}
              selected={id === ttsVoice}
              onClick={() => changeSettings({ ttsVoice: id, ttsResource: stockVoiceResource })}
            >
              {translate(label)}
            </Chip>
          ))}
        </div>
      </Field>
      <Field
        label={translate("豆包语音 Key")}
        aside={<ExternalLink href={cloudAsrAddresses.doubao.keyUrl}>{translate("获取 Key")}</ExternalLink>}
      >
        <KeyField entry="tts.doubao" placeholder={translate("填过豆包语音识别的可以留空")} />
      </Field>
      <Disclosure label={translate("自定义音色")} initiallyOpen={!voices.some(({ id }) => id === ttsVoice)}>
        <TextInput
          placeholder={translate("复刻音色或其他音色的 ID")}
          value={ttsVoice}
          onChange={(id) => saveSettings({ ttsVoice: id.trim() }, "debounced")}
        />
        <Switch
          checked={ttsResource === clonedVoiceResource}
          onChange={(cloned) => changeSettings({ ttsResource: cloned ? clonedVoiceResource : stockVoiceResource })}
        >
          {translate("这是我复刻的声音")}
        </Switch>
      </Disclosure>
      <p className="hint">{translate("朗读时文字会发送到豆包语音。")}</p>
    </div>
  );
}
