import { BookOpen, Captions, MessageCircle, PanelRightClose, Sparkles } from "lucide-react";
import { useState } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { layoutStore, panelBounds, togglePanel, useLayout } from "../state/layoutStore";
import { SubtitlePane } from "../subtitles/pane/SubtitlePane";
import { IconButton } from "../ui/Button";
import { type Option, Tabs } from "../ui/Choices";
import { ErrorBoundary } from "../ui/ErrorBoundary";
import { onDemand } from "../ui/onDemand";
import { Splitter } from "../ui/Splitter";
import "./SidePanel.css";

const DeepReadPanel = onDemand(() => import("../assistant/deepRead/DeepReadPanel"));
const GuidePanel = onDemand(() => import("../assistant/guide/GuidePanel"));
const ChatPanel = onDemand(() => import("../assistant/chat/ChatPanel"));

type Tab = "transcript" | "deep" | "summary" | "chat";

const allTabs = (): Option<Tab>[] => [
  { value: "transcript", icon: Captions, label: translate("字幕"), title: translate("字幕") },
  { value: "deep", icon: BookOpen, label: translate("精读"), title: translate("柏岩精读") },
  { value: "summary", icon: Sparkles, label: translate("导读"), title: translate("AI 导读") },
  { value: "chat", icon: MessageCircle, label: translate("问答"), title: translate("AI 问答") },
];

interface Props {
  episode: Episode;
  /** The episode as the player gets it, which the panels play. */
  served: Episode;
}

export function SidePanel({ episode, served }: Props) {
  const open = useLayout((layout) => layout.panelOpen);
  const [tab, setTab] = useState<Tab>(episode.deep ? "deep" : "transcript");
  const [hasDeepRead, setHasDeepRead] = useState(episode.deep);
  if (!open) return null;

  function dropDeepRead() {
    setHasDeepRead(false);
    setTab("transcript");
  }

  const tabs = allTabs().filter(({ value }) => value !== "deep" || hasDeepRead);
  return (
    <>
      <PanelSplitter />
      <aside className="ep-panel">
        <header className="ep-panel-tabs" data-drag-region>
          <Tabs options={tabs} value={tab} onChange={setTab} />
          <span className="spacer" data-drag-region />
          <IconButton icon={PanelRightClose} label={translate("收起字幕栏（⌘\\）")} onClick={togglePanel} />
        </header>
        <div className="ep-panel-body" role="tabpanel" aria-label={tabs.find(({ value }) => value === tab)?.title}>
          <ErrorBoundary key={tab}>
            {tab === "transcript" && <SubtitlePane episode={served} />}
            {tab === "deep" && <DeepReadPanel episode={served} onMissing={dropDeepRead} />}
            {tab === "summary" && <GuidePanel episode={served} />}
            {tab === "chat" && <ChatPanel episode={episode} served={served} />}
          </ErrorBoundary>
        </div>
      </aside>
    </>
  );
}

function PanelSplitter() {
  const width = useLayout((layout) => layout.panel);
  return (
    <Splitter
      label={translate("字幕栏宽度")}
      edge="left"
      width={width}
      bounds={panelBounds}
      onResize={(panel) => layoutStore.setState({ panel })}
      onCollapse={togglePanel}
    />
  );
}
