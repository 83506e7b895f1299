import type { LocalAgentInfo } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { unique } from "../../state/lists";
import type { ProviderEntry } from "../../state/providers";
import type { AppSettings } from "../../state/settings";
import { agentKindOf } from "../models/agents";
import type { KeyPresence } from "../models/keys";

export interface ModelChoice {
  provider: ProviderEntry;
  /** Empty for the model that an agent is set to itself. */
  model: string;
}

/**
 * The choice that leaves the model to the provider's settings. An agent's is empty, "默认模型": the model set for it, or
 * else the tool's own, which stays on offer whatever model is set.
 */
export const ownModel = (provider: ProviderEntry) => (provider.protocol === "cli" ? "" : provider.model);

/** The choice that questions go to now. */
export function currentChoice(choices: ModelChoice[], { chatProvider, chatModel }: AppSettings) {
  return choices.find(
    ({ provider, model }) => provider.id === chatProvider && model === (chatModel || ownModel(provider)),
  );
}

export const isConfigured = ({ baseUrl, model }: ProviderEntry) => baseUrl !== "" && model !== "";

/** The models that would answer right now, those of the chat provider first. */
export function modelChoices(settings: AppSettings, found: LocalAgentInfo[], keys: KeyPresence): ModelChoice[] {
  const { chatProvider, chatModel, translateProvider } = settings;

  function isUsable(provider: ProviderEntry) {
    const { id, protocol, needsKey } = provider;
    if (protocol === "cli")
      return found.some(({ kind, login }) => kind === agentKindOf(provider) && login !== "needsLogin");
    // Nothing says that a server on this computer is running, unless the user works with it.
    return isConfigured(provider) && (needsKey ? keys[id] : id === chatProvider || id === translateProvider);
  }

  function modelsOf(provider: ProviderEntry) {
    const own = ownModel(provider);
    const others = [...(provider.id === chatProvider ? [chatModel] : []), ...provider.models];
    return [own, ...unique(others).filter((model) => model && model !== own)];
  }

  const isChatProvider = ({ id }: ProviderEntry) => Number(id === chatProvider);
  return Object.values(settings.providers)
    .filter(isUsable)
    .sort((first, second) => isChatProvider(second) - isChatProvider(first))
    .flatMap((provider) => modelsOf(provider).map((model) => ({ provider, model })));
}

export function searchChoices(choices: ModelChoice[], query: string) {
  const words = query.toLowerCase().split(/\s+/);
  return choices.filter(({ provider: { name }, model }) => {
    const known = `${model} ${name} ${translate(name)}`.toLowerCase();
    return words.every((word) => known.includes(word));
  });
}
