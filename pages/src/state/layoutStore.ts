import { createStore, useStore } from "zustand";
import { clamp } from "./clamp";
import { asRecord, readLocal, writeLocal } from "./storage";

export interface PaneBounds {
  minimum: number;
  maximum: number;
  initial: number;
  collapseBelow: number;
}

export const sidebarBounds: PaneBounds = { minimum: 180, maximum: 320, initial: 220, collapseBelow: 130 };
export const panelBounds: PaneBounds = { minimum: 340, maximum: 760, initial: 460, collapseBelow: 260 };

interface Layout {
  sidebar: number;
  sideOpen: boolean;
  panel: number;
  panelOpen: boolean;
}

const storageKey = "vorlane-layout";
const writeDelayMs = 300;

function readLayout(): Layout {
  const stored = asRecord(readLocal(storageKey));
  const width = (value: unknown, { minimum, maximum, initial }: PaneBounds) =>
    typeof value === "number" ? clamp(value, minimum, maximum) : initial;
  return {
    sidebar: width(stored.sidebar, sidebarBounds),
    sideOpen: stored.sideOpen !== false,
    panel: width(stored.panel, panelBounds),
    panelOpen: stored.panelOpen !== false,
  };
}

export const layoutStore = createStore(readLayout);

let pendingWrite: ReturnType<typeof setTimeout> | undefined;
layoutStore.subscribe((layout) => {
  clearTimeout(pendingWrite);
  pendingWrite = setTimeout(() => writeLocal(storageKey, layout), writeDelayMs);
});

export const useLayout = <Selection>(select: (layout: Layout) => Selection) => useStore(layoutStore, select);

export const toggleSidebar = () => layoutStore.setState(({ sideOpen }) => ({ sideOpen: !sideOpen }));

export const togglePanel = () => layoutStore.setState(({ panelOpen }) => ({ panelOpen: !panelOpen }));
