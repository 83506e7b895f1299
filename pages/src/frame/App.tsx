import { useEffect } from "react";
import { Sidebar } from "../home/Sidebar";
import { useLanguage } from "../i18n/language";
import { translate } from "../i18n/translate";
import { AudioEngine } from "../player/AudioEngine";
import { MiniPlayer } from "../player/MiniPlayer";
import { VideoDock } from "../player/video/VideoDock";
import { SelectionBar } from "../poster/SelectionBar";
import { UpdateCard } from "../settings/update/UpdateCard";
import { ShortcutHelp } from "../shortcuts/ShortcutHelp";
import { useApp } from "../state/appStore";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Illustration } from "../ui/Illustration";
import { onDemand } from "../ui/onDemand";
import { Toast } from "../ui/Toast";
import { Frame, SidebarSplitter } from "./Frame";
import { MainArea } from "./MainArea";
import { confirmDrawn } from "./startUp";

const SettingsDialog = onDemand(() => import("../settings/SettingsDialog"));
const AddDialog = onDemand(() => import("../shows/adding/AddDialog"));

export function App() {
  const ready = useApp((state) => state.ready);
  const settingsOpen = useApp((state) => state.settingsOpen);
  const addOpen = useApp((state) => state.addOpen);
  useLanguage();
  useEffect(confirmDrawn, []);

  if (!ready) {
    return (
      <div className="start-screen" role="status" aria-label={translate("正在启动")}>
        <Illustration drawing="bars" busy />
      </div>
    );
  }
  return (
    <Frame>
      <Sidebar />
      <SidebarSplitter />
      <MainArea />
      <MiniPlayer />
      <AudioEngine />
      <VideoDock />
      {settingsOpen && <SettingsDialog />}
      <ShortcutHelp />
      {addOpen && <AddDialog />}
      <SelectionBar />
      <UpdateCard />
      <ConfirmDialog />
      <Toast />
    </Frame>
  );
}
