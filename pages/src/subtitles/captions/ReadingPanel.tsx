import { translate, translateWithContext } from "../../i18n/translate";
import { fontById } from "../../poster/fonts";
import { useApp } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import type { AppSettings } from "../../state/settings";
import { notifyError } from "../../state/toast";
import { type Option, Segmented, Switch } from "../../ui/Choices";
import type { Wording } from "../displayMode";
import { useEntry } from "../transcriptStore";
import { Caption } from "./Caption";
import { readingSettings } from "./readingSettings";
import "./ReadingPanel.css";

const sample: Wording = {
  original: "The most important thing is to keep learning faster than the world changes.",
  translation: "最重要的是，学习的速度要比世界变化的速度更快。",
};

const save = (patch: Partial<AppSettings>) => saveSettings(patch).catch(notifyError);

/** The reading settings with a preview, for the settings dialog. */
export function ReadingPanel() {
  const settings = useApp((state) => state.settings);
  const reading = readingSettings(settings);
  return (
    <div className="reading-panel">
      <Preview look={reading.subtitleLook} />
      <section>
        <h3 className="section-title">{translate("字幕")}</h3>
        <Choice
          label={translate("字号")}
          options={[
            { value: "s", label: translate("小") },
            { value: "m", label: translate("标准") },
            { value: "l", label: translate("大") },
            { value: "xl", label: translate("特大") },
          ]}
          value={reading.subtitleSize}
          onChange={(subtitleSize) => save({ subtitleSize })}
        />
        <Choice
          label={translate("字体")}
          options={[
            { value: "system", label: translate("系统字体") },
            ...(["serif", "kai", "sans"] as const).map((value) => ({ value, label: translate(fontById(value).name) })),
          ]}
          value={reading.subtitleFont}
          onChange={(subtitleFont) => save({ subtitleFont })}
        />
        <Choice
          label={translate("视频上的字幕")}
          options={[
            { value: "box", label: translate("半透明底") },
            { value: "outline", label: translate("描边，无底") },
          ]}
          value={reading.subtitleLook}
          onChange={(subtitleLook) => save({ subtitleLook })}
        />
        <Switch checked={reading.audioNextLine} onChange={(audioNextLine) => save({ audioNextLine })}>
          {translate("音频节目提前显示下一句")}
        </Switch>
      </section>
      <section>
        <h3 className="section-title">{translate("AI 问答与导读")}</h3>
        <Choice
          label={translate("字号")}
          options={[
            { value: "m", label: translate("标准") },
            { value: "l", label: translate("大") },
          ]}
          value={reading.chatSize}
          onChange={(chatSize) => save({ chatSize })}
        />
      </section>
      <section>
        <h3 className="section-title">{translateWithContext("heading", "播放")}</h3>
        <Switch checked={settings.autoNext ?? false} onChange={(autoNext) => save({ autoNext })}>
          {translate("播完一集，自动接着播同一节目的下一集")}
        </Switch>
      </section>
    </div>
  );
}

function Choice<Value extends string>(props: {
  label: string;
  options: Option<Value>[];
  value: Value;
  onChange(value: NoInfer<Value>): void;
}) {
  return (
    <div className="reading-choice">
      <span>{props.label}</span>
      <Segmented {...props} />
    </div>
  );
}

function Preview({ look }: { look: string }) {
  const episodeId = useApp((state) => state.current?.id ?? "");
  const segments = useEntry("transcripts", episodeId)?.segments ?? [];
  const items = useEntry("translations", episodeId)?.items ?? [];
  const line = items.findIndex(Boolean);
  const own = { original: segments[line]?.text, translation: items[line] };
  return (
    <div className="reading-preview">
      <Caption className={`sub-box look-${look}`} wording={line < 0 ? sample : own} />
    </div>
  );
}
