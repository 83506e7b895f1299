import { deferText, translate, translateWithContext } from "../../i18n/translate";
import { fontById } from "../../poster/fonts";
import { useApp } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import type { AppSettings } from "../../state/settings";
import { notifyError } from "../../state/toast";
import { Segmented, Switch } from "../../ui/Choices";
import { useEntry } from "../transcriptStore";
import { Caption } from "./Caption";
import { readingSettings } from "./readingSettings";
import "./ReadingPanel.css";

const sample = {
  original: "The most important thing is to keep learning faster than the world changes.",
  translation: deferText("最重要的是，学习的速度要比世界变化的速度更快。"),
};

type Reading = ReturnType<typeof readingSettings>;
type ChoiceKey = Exclude<keyof Reading, "audioNextLine">;

const subtitleSizes = { s: deferText("小"), m: deferText("标准"), l: deferText("大"), xl: deferText("特大") };
const labels: { [Key in ChoiceKey]: Record<Reading[Key], string> } = {
  subtitleSize: subtitleSizes,
  subtitleFont: {
    system: deferText("系统字体"),
    serif: fontById("serif").name,
    kai: fontById("kai").name,
    sans: fontById("sans").name,
  },
  subtitleLook: { box: deferText("半透明底"), outline: deferText("描边，无底") },
  chatSize: { m: subtitleSizes.m, l: subtitleSizes.l },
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
        <Choice label={translate("字号")} setting="subtitleSize" reading={reading} />
        <Choice label={translate("字体")} setting="subtitleFont" reading={reading} />
        <Choice label={translate("视频上的字幕")} setting="subtitleLook" reading={reading} />
        <Switch checked={reading.audioNextLine} onChange={(audioNextLine) => save({ audioNextLine })}>
          {translate("音频节目提前显示下一句")}
        </Switch>
      </section>
      <section>
        <h3 className="section-title">{translate("AI 问答与导读")}</h3>
        <Choice label={translate("字号")} setting="chatSize" reading={reading} />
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

function Choice({ label, setting, reading }: { label: string; setting: ChoiceKey; reading: Reading }) {
  const options = Object.entries<string>(labels[setting]).map(([value, text]) => ({ value, label: translate(text) }));
  return (
    <div className="reading-choice">
      <span>{label}</span>
      <Segmented
        label={label}
        options={options}
        value={reading[setting]}
        onChange={(value) => save({ [setting]: value })}
      />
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
      <Caption
        className={`sub-box look-${look}`}
        wording={line < 0 ? { ...sample, translation: translate(sample.translation) } : own}
      />
    </div>
  );
}
