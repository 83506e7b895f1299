import type { ReactNode } from "react";
import { translate } from "../i18n/translate";
import { layoutStore, sidebarBounds, useLayout } from "../state/layoutStore";
import { classes } from "../ui/classes";
import { Splitter } from "../ui/Splitter";
import "./Frame.css";

const railWidth = 72;

const useSidebarWidth = () => useLayout(({ sidebar, sideOpen }) => (sideOpen ? sidebar : railWidth));

/** The window's two columns. Its children come from outside, so dragging the splitter draws none of them again. */
export function Frame({ children }: { children: ReactNode }) {
  const width = useSidebarWidth();
  return (
    <div className={classes("app", width === railWidth && "side-collapsed")} style={{ "--sidebar-w": `${width}px` }}>
      {children}
    </div>
  );
}

export function SidebarSplitter() {
  return (
    <Splitter
      label={translate("侧栏宽度")}
      edge="right"
      width={useSidebarWidth()}
      bounds={sidebarBounds}
      onResize={(sidebar) => layoutStore.setState({ sidebar, sideOpen: true })}
      onCollapse={() => layoutStore.setState({ sideOpen: false })}
    />
  );
}
