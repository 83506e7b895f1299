import { createStore, useStore } from "zustand";
import type { Episode, Show } from "../bridge/records";
import { type AppSettings, defaultSettings } from "./settings";

export type View =
  | { kind: "latest" | "recent" | "stats" | "discover" | "downloads" }
  | { kind: "show"; id: string }
  | { kind: "channel"; input: string }
  | { kind: "episode"; id: string };

export type SettingsSection =
  "overview" | "reading" | "asr" | "subtitles" | "model" | "ai" | "tts" | "shortcuts" | "storage" | "general" | "about";

export type AddTab = "search" | "link" | "import";

/** What a playback engine lets the rest of the page do. */
export interface PlayerControl {
  episodeId: string;
  /** Also starts playback. */
  seek(seconds: number): void;
  toggle(): void;
  play(): void;
  setRate(rate: number): void;
}

export interface AppState {
  ready: boolean;
  settings: AppSettings;
  shows: Show[];
  /** When all shows were last refreshed. */
  lastChecked: number;
  uiBuild?: number | null;
  /** Whether the program can reach the maker's services, and so updates. Unknown until the program says. */
  makerServices?: boolean;

  view: View;
  history: View[];
  toast: string | null;
  settingsOpen: boolean;
  settingsSection?: SettingsSection;
  addOpen: boolean;
  addTab?: AddTab;
  welcome?: boolean;
  settingUp?: boolean;

  /** The episode that the player serves. A video that plays as audio only has no `videoId` here. */
  current: Episode | null;
  /** Changes several times a second: select it only in the smallest component that draws it. */
  time: number;
  length: number;
  playing: boolean;
  player: PlayerControl | null;
  /** Since when playback has been asked for, or stalled, without sound. */
  loadingSince?: number;
  playWhenReady?: string;
  seekWhenReady?: { id: string; at: number };
  theater?: boolean;
  speaking: boolean;
}

export const appStore = createStore<AppState>(() => ({
  ready: false,
  settings: defaultSettings(),
  shows: [],
  lastChecked: 0,
  view: { kind: "latest" },
  history: [],
  toast: null,
  settingsOpen: false,
  addOpen: false,
  current: null,
  time: 0,
  length: 0,
  playing: false,
  player: null,
  speaking: false,
}));

export const useApp = <Selection>(select: (state: AppState) => Selection) => useStore(appStore, select);

export const useSettings = () => useApp((state) => state.settings);

export const useSetting = <Key extends keyof AppSettings>(key: Key) => useApp((state) => state.settings[key]);

export const currentSettings = () => appStore.getState().settings;
