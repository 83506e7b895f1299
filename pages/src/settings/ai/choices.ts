import { agentProviderId, newAgentProvider } from "../../assistant/models/agents";
import type { KeyPresence } from "../../assistant/models/keys";
import type { AgentLogin, LocalAgentInfo } from "../../bridge/records";
import { deferText } from "../../i18n/translate";
import { currentSettings } from "../../state/appStore";
import type { ProviderEntry } from "../../state/providers";
import { changeSettings, saveSettings } from "../../state/saveSettings";
import type { AppSettings } from "../../state/settings";

export type Tone = "ok" | "warn" | "idle";

export const loginStates: Record<AgentLogin, { text: string; tone: Tone }> = {
  ready: { text: deferText("可用"), tone: "ok" },
  needsLogin: { text: deferText("需要登录"), tone: "warn" },
  unknown: { text: deferText("待确认"), tone: "idle" },
};

const recommended = ["deepseek", "siliconflow", "openrouter"];

/** How many rows a group shows before it is expanded. */
export const rowsShown = 3;

export const isDefault = (settings: AppSettings, id: string) =>
  settings.translateProvider === id && settings.translateMode !== "google";

export const isSplit = (settings: AppSettings) => !isDefault(settings, settings.chatProvider);

export const isUsable = ({ id, needsKey }: ProviderEntry, keys: KeyPresence) => !needsKey || keys[id] === true;

const isInUse = (settings: AppSettings, id: string) =>
  id === settings.chatProvider || id === settings.translateProvider;

export const apiProviders = (settings: AppSettings) =>
  Object.values(settings.providers).filter(({ protocol }) => protocol !== "cli");

export const providerOfAgent = (settings: AppSettings, { kind }: Pick<LocalAgentInfo, "kind">) =>
  settings.providers[agentProviderId(kind)] ?? newAgentProvider(kind);

/** The agent in use first, then the ones that would work. */
export function rankAgents(settings: AppSettings, found: LocalAgentInfo[]) {
  const rank = ({ kind, login }: LocalAgentInfo) =>
    isInUse(settings, agentProviderId(kind)) ? -1 : Object.keys(loginStates).indexOf(login);
  return found.toSorted((first, second) => rank(first) - rank(second));
}

/** The providers in use, then those with a key, then the recommended ones. */
export function leadingProviders(settings: AppSettings, keys: KeyPresence): ProviderEntry[] {
  const all = apiProviders(settings).filter(({ id }) => id !== "custom");
  const ranked = new Set([
    ...all.filter(({ id }) => isInUse(settings, id)),
    ...all.filter(({ id, needsKey }) => needsKey && keys[id]),
    ...recommended.flatMap((id) => settings.providers[id] ?? []),
  ]);
  return [...ranked].slice(0, rowsShown);
}

export const makeDefault = (id: string) =>
  changeSettings({ chatProvider: id, chatModel: "", translateProvider: id, translateMode: "auto", modelChosen: true });

export function saveProvider(entry: ProviderEntry) {
  const { providers, chatProvider, chatModel } = currentSettings();
  // A model picked in the questions panel would go on overriding the one that was just chosen here.
  const replacesChatModel = entry.id === chatProvider && entry.model !== providers[entry.id]?.model;
  saveSettings(
    { providers: { ...providers, [entry.id]: entry }, chatModel: replacesChatModel ? "" : chatModel },
    "debounced",
  );
}
