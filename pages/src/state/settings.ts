import { builtInProviders, type ProviderEntry } from "./providers";
import { builtInCloudAsr, type CloudAsrEntry, defaultVoice, stockVoiceResource } from "./speechServices";

export type SubtitleMode = "bilingual" | "translation" | "original";

export interface QuickPrompt {
  id: string;
  title: string;
  body: string;
  enabled: boolean;
}

/** The page owns this object. The program stores it whole and reads only the last group. */
export interface AppSettings {
  uiLang: string;
  onboarded: boolean;
  autoUpdate: boolean;
  shortcuts?: Record<string, string[]>;

  playbackRate: number;
  autoNext?: boolean;
  skipBack?: number;
  skipForward?: number;

  subtitleMode: SubtitleMode;
  subtitleSize?: "s" | "m" | "l" | "xl";
  subtitleFont?: "system" | "serif" | "kai" | "sans";
  subtitleLook?: "box" | "outline";
  audioNextLine?: boolean;
  chatSize?: "m" | "l";

  providers: Record<string, ProviderEntry>;
  chatProvider: string;
  /** When not empty, replaces the chat provider's own model. */
  chatModel: string;
  chatPrompt: string;
  chatPromptOn: boolean;
  /** Null stands for the built-in prompts. */
  quickPrompts: QuickPrompt[] | null;
  translateProvider: string;
  translateMode: "auto" | "google";
  translateQuality: "fast" | "best";
  autoTranslate: boolean;
  modelChosen?: boolean;
  autoPicked?: string;

  /** "local", or the id of a cloud service. */
  asrEngine: string;
  asrModel: string;
  asrLanguage: string;
  mirrorFirst: boolean;
  cloudAsr: Record<string, CloudAsrEntry>;
  ttsVoice: string;
  ttsResource: string;

  proxy: string;
  ytCookiesBrowser?: string;
  shareTranscripts: boolean;
  useShowNotes: boolean;
}

const byId = <Entry extends { id: string }>(entries: Entry[]) =>
  Object.fromEntries(entries.map((entry) => [entry.id, entry]));

export const defaultSettings = (): AppSettings => ({
  uiLang: "auto",
  onboarded: false,
  autoUpdate: true,
  playbackRate: 1,
  subtitleMode: "bilingual",
  providers: byId(structuredClone(builtInProviders)),
  chatProvider: "deepseek",
  chatModel: "",
  chatPrompt: "",
  chatPromptOn: true,
  quickPrompts: null,
  translateProvider: "deepseek",
  translateMode: "auto",
  translateQuality: "fast",
  autoTranslate: true,
  asrEngine: "local",
  asrModel: "qwen3-asr",
  asrLanguage: "auto",
  mirrorFirst: true,
  cloudAsr: byId(structuredClone(builtInCloudAsr)),
  ttsVoice: defaultVoice,
  ttsResource: stockVoiceResource,
  proxy: "",
  shareTranscripts: true,
  useShowNotes: true,
});

/** Brings what an earlier run stored up to date: the user's choices stay, the catalogues' facts are this build's. */
export function restoreSettings(stored: Partial<AppSettings> | null): AppSettings {
  const settings = { ...defaultSettings(), ...stored };
  return {
    ...settings,
    providers: restoreProviders(stored?.providers ?? {}),
    cloudAsr: restoreCloudAsr(stored?.cloudAsr ?? {}),
    // Earlier versions had the mode "llm" and switches for the other three.
    translateMode: settings.translateMode === "google" ? "google" : "auto",
    subtitleMode: settings.autoTranslate === false ? "original" : settings.subtitleMode,
    autoTranslate: true,
    useShowNotes: true,
    asrLanguage: "auto",
  };
}

function restoreProviders(stored: AppSettings["providers"]) {
  const builtIn = builtInProviders.map((entry) => {
    const { keyUrl, models, needsKey, name, group } = entry;
    return { ...entry, ...stored[entry.id], keyUrl, models, needsKey, name, group };
  });
  // Local agents are in no catalogue, and their entries hold the models that the user chose.
  const agents = Object.values(stored).filter((entry) => entry?.protocol === "cli");
  return byId([...builtIn, ...agents]);
}

function restoreCloudAsr(stored: AppSettings["cloudAsr"]) {
  return byId(
    builtInCloudAsr.map((entry) => {
      const { name, note, models, keyUrl, needsKey, protocol } = entry;
      return { ...entry, ...stored[entry.id], name, note, models, keyUrl, needsKey, protocol };
    }),
  );
}

/** The provider that translates subtitles, or the one that answers questions and writes guides. */
export function providerFor(settings: AppSettings, purpose: "translate" | "chat"): ProviderEntry | undefined {
  if (purpose === "translate") return settings.providers[settings.translateProvider];
  const provider = settings.providers[settings.chatProvider];
  return provider && settings.chatModel ? { ...provider, model: settings.chatModel } : provider;
}
