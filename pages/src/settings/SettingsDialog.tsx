import { Captions, Info, Settings2, Sparkles } from "lucide-react";
import { stopSpeaking } from "../assistant/readAloud/speaker";
import { deferText, translate } from "../i18n/translate";
import { appStore, type SettingsSection, useApp } from "../state/appStore";
import { openSettings } from "../state/navigation";
import { useHasUpdate } from "../state/updateStore";
import { ReadingPanel } from "../subtitles/captions/ReadingPanel";
import { Modal } from "../ui/Modal";
import { About } from "./About";
import { ModelSettings } from "./ai/ModelSettings";
import { GeneralSettings } from "./GeneralSettings";
import { RecognitionSettings } from "./RecognitionSettings";
import "./SettingsDialog.css";

const sections = [
  { id: "subtitles", label: deferText("字幕"), icon: Captions },
  { id: "ai", label: "AI", icon: Sparkles },
  { id: "general", label: deferText("通用"), icon: Settings2 },
  { id: "about", label: deferText("关于"), icon: Info },
] as const;

const sectionShownFor: Record<SettingsSection, (typeof sections)[number]["id"]> = {
  overview: "subtitles",
  reading: "subtitles",
  asr: "subtitles",
  subtitles: "subtitles",
  model: "ai",
  ai: "ai",
  tts: "general",
  shortcuts: "general",
  storage: "general",
  general: "general",
  about: "about",
};

function close() {
  stopSpeaking();
  appStore.setState({ settingsOpen: false });
}

export default function SettingsDialog() {
  const shown = useApp(({ settingsSection }) => sectionShownFor[settingsSection ?? "subtitles"]);
  const hasUpdate = useHasUpdate();
  return (
    <Modal title={translate("设置")} className="settings-dialog" onClose={close}>
      <nav className="settings-navigation">
        {sections.map(({ id, label, icon: Icon }) => (
          <button key={id} type="button" aria-current={id === shown} onClick={() => openSettings(id)}>
            <Icon size={16} />
            {translate(label)}
            {id === "about" && hasUpdate && <span className="settings-dot" title={translate("有新版本")} />}
          </button>
        ))}
      </nav>
      <div className="settings-content" key={shown}>
        {shown === "subtitles" && (
          <>
            <ReadingPanel />
            <RecognitionSettings />
          </>
        )}
        {shown === "ai" && <ModelSettings />}
        {shown === "general" && <GeneralSettings onLeave={close} />}
        {shown === "about" && <About />}
      </div>
    </Modal>
  );
}
