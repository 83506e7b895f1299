import { createStore } from "zustand";
import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import type { LocalAgentInfo, Provider } from "../../bridge/records";
import { currentSettings } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import { providerFor } from "../../state/settings";
import { agentKindOf, agentKinds, agentProviderId, newAgentProvider } from "./agents";
import { hasKey } from "./keys";

interface Detection {
  /** Null until the first detection has ended. */
  found: LocalAgentInfo[] | null;
  checking: boolean;
}

export const agentStore = createStore<Detection>(() => ({ found: null, checking: false }));

/** Looks for agent tools, and makes a logged-in one the default for a user who has no working model. */
export async function detectAgents() {
  if (agentStore.getState().checking) return;
  agentStore.setState({ checking: true });
  const detected = await api.localAgents().catch(() => []);
  const found = agentKinds.flatMap((kind) => detected.filter((agent) => agent.kind === kind));
  agentStore.setState({ found });
  await adopt(found).catch(ignore);
  agentStore.setState({ checking: false });
}

async function adopt(found: LocalAgentInfo[]) {
  const ready = found.find(({ login }) => login === "ready");
  const wanted = ready && !(await chatProviderWorks());

  // Read only now: the user may have chosen a model while the key was being looked up.
  const { providers: known, modelChosen } = currentSettings();
  const added = found.map(({ kind }) => newAgentProvider(kind)).filter(({ id }) => !(id in known));
  const providers = { ...known, ...Object.fromEntries(added.map((entry) => [entry.id, entry])) };

  if (wanted && !modelChosen) {
    const id = agentProviderId(ready.kind);
    await saveSettings({ providers, chatProvider: id, translateProvider: id, chatModel: "", autoPicked: id });
  } else if (added.length > 0) {
    await saveSettings({ providers });
  }
}

/** A model server on this computer does not count, because nothing says that it is running. */
async function chatProviderWorks() {
  const provider = providerFor(currentSettings(), "chat");
  if (!provider) return false;
  return provider.protocol === "cli" || (provider.needsKey && hasKey(provider.id));
}

/** Starts a local agent ahead of the first question. */
export function warmChatAgent(provider: Pick<Provider, "id">) {
  const kind = agentKindOf(provider);
  if (kind) api.warmAgent(kind).catch(ignore);
}
