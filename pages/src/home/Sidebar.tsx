import {
  ChartNoAxesColumn,
  CircleArrowDown,
  Compass,
  House,
  type LucideIcon,
  PanelLeftClose,
  PanelLeftOpen,
  Settings,
} from "lucide-react";
import { useStore } from "zustand";
import { translate } from "../i18n/translate";
import { offlineStore } from "../player/offline";
import { useApp } from "../state/appStore";
import { toggleSidebar, useLayout } from "../state/layoutStore";
import { go, openSettings } from "../state/navigation";
import { useHasUpdate } from "../state/updateStore";
import { IconButton } from "../ui/Button";
import { classes } from "../ui/classes";
import { Brand } from "./Brand";
import { SidebarShows } from "./SidebarShows";
import { TranscriptionChip } from "./TranscriptionChip";
import "./Sidebar.css";

export function Sidebar() {
  const inDownloads = useApp(({ view }) => view.kind === "downloads");
  const hasDownloads = useStore(offlineStore, ({ saved, active }) => Object.keys({ ...saved, ...active }).length > 0);
  return (
    <nav className="sidebar">
      <Brand />
      <ViewItem kind="latest" icon={House} label={translate("首页")} />
      <ViewItem kind="discover" icon={Compass} label={translate("发现")} />
      <ViewItem kind="stats" icon={ChartNoAxesColumn} label={translate("收听统计")} />
      {(hasDownloads || inDownloads) && (
        <ViewItem kind="downloads" icon={CircleArrowDown} label={translate("已下载")} />
      )}
      <SidebarShows />
      <TranscriptionChip />
      <footer className="sidebar-foot">
        <SettingsItem />
        <CollapseButton />
      </footer>
    </nav>
  );
}

function ViewItem({
  kind,
  icon: Icon,
  label,
}: {
  kind: "latest" | "discover" | "stats" | "downloads";
  icon: LucideIcon;
  label: string;
}) {
  const isShown = useApp(({ view }) => view.kind === kind);
  return (
    <button
      type="button"
      className="sidebar-item"
      title={label}
      aria-current={isShown && "page"}
      onClick={isShown ? undefined : () => go({ kind })}
    >
      <Icon size={17} />
      <span className="ellipsis">{label}</span>
    </button>
  );
}

function SettingsItem() {
  const hasUpdate = useHasUpdate();
  return (
    <button
      type="button"
      className={classes("sidebar-item", hasUpdate && "has-update")}
      title={translate(hasUpdate ? "有新版本，点击更新" : "设置")}
      // The icon rail hides the badge that says so.
      aria-label={hasUpdate ? translate("设置，有新版本") : undefined}
      onClick={() => openSettings(hasUpdate ? "about" : undefined)}
    >
      <Settings size={17} />
      <span className="ellipsis">{translate("设置")}</span>
      {hasUpdate && <span className="badge accent">{translate("更新")}</span>}
    </button>
  );
}

function CollapseButton() {
  const open = useLayout((layout) => layout.sideOpen);
  return (
    <IconButton
      icon={open ? PanelLeftClose : PanelLeftOpen}
      label={translate(open ? "收起为图标（⌘B）" : "展开侧栏（⌘B）")}
      onClick={toggleSidebar}
    />
  );
}
