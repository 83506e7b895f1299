import type { ReactNode } from "react";
import { createStore } from "zustand";
import { desktop } from "../../bridge/desktop";
import { appStore } from "../../state/appStore";
import { notifyError } from "../../state/toast";
import { reportFailure } from "../playback";
import type { VideoEpisode } from "./embeddedEngine";

// Moving a player within the document would reload it. So it lives in the frame, and is laid over the episode page's slot.

interface Video {
  episode: VideoEpisode;
  /** Drawn over the picture. */
  overlay?: ReactNode;
}

export interface Slot extends Video {
  element: HTMLElement;
  onUnplayable?: () => void;
}

export const dockStore = createStore<{ slot: Slot | null; floating: Video | null }>(() => ({
  slot: null,
  floating: null,
}));

export const registerSlot = (slot: Slot) => dockStore.setState({ slot, floating: null });

/** A playing video floats on after its page is gone. */
export function unregisterSlot() {
  const { slot } = dockStore.getState();
  if (!slot) return;
  const { current, playing } = appStore.getState();
  const { episode, overlay } = slot;
  dockStore.setState({ slot: null, floating: playing && current?.id === episode.id ? { episode, overlay } : null });
  // No engine is coming for a video that was closed while it loaded, unless its audio takes over.
  queueMicrotask(() => {
    const { slot: next, floating } = dockStore.getState();
    if ((next ?? floating)?.episode.id !== episode.id && appStore.getState().current?.videoId)
      reportFailure(episode.id);
  });
}

export const closeFloatingVideo = () => dockStore.setState({ floating: null });

/** The video over the whole screen. Without a video it stays off. */
export function toggleTheater(on = !appStore.getState().theater) {
  const { slot, floating } = dockStore.getState();
  if (on === Boolean(appStore.getState().theater) || (on && !slot && !floating)) return;
  appStore.setState({ theater: on });
  desktop.setFullscreen(on).catch(notifyError);
}
