import { useEffect, useState } from "react";
import { api } from "../bridge/api";
import { currentSettings, useApp } from "./appStore";
import { providerFor } from "./settings";

type Purpose = Parameters<typeof providerFor>[1];

/** Whether the language model for the purpose is set up well enough to be asked. */
export async function canUseModel(purpose: Purpose, settings = currentSettings()): Promise<boolean> {
  if (purpose === "translate" && settings.translateMode === "google") return false;
  const provider = providerFor(settings, purpose);
  if (provider?.protocol === "cli") return true;
  if (!provider?.model || !provider.baseUrl) return false;
  return !provider.needsKey || api.hasApiKey(provider.id).catch(() => false);
}

/** Undefined until known. Keys are entered in the settings dialog, so it looks again when that closes. */
export function useCanUseModel(purpose: Purpose): boolean | undefined {
  const settings = useApp((state) => state.settings);
  const settingsOpen = useApp((state) => state.settingsOpen);
  const [usable, setUsable] = useState<boolean>();
  useEffect(() => {
    if (settingsOpen) return undefined;
    let wanted = true;
    canUseModel(purpose, settings).then((can) => wanted && setUsable(can));
    return () => {
      wanted = false;
    };
  }, [purpose, settings, settingsOpen]);
  return usable;
}
