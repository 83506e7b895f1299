import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import { setLanguage } from "../i18n/language";
import { appStore, currentSettings } from "./appStore";
import type { AppSettings } from "./settings";
import { notifyError } from "./toast";
import { translatedWindowTexts } from "./windowTexts";

const debounceMs = 400;
let pendingSave: ReturnType<typeof setTimeout> | undefined;
let acceptedProxy = "";

/** Puts the stored settings into force, and resolves once the page speaks the settings' language. */
export function adoptSettings(settings: AppSettings): Promise<void> {
  acceptedProxy = settings.proxy;
  const speaking = applyLanguage(settings.uiLang);
  appStore.setState({ settings });
  return speaking;
}

/**
 * Views see the change at once. Saving "now" rejects when the program refuses the settings;
 * "debounced" is for typing and sliding, and reports nothing.
 */
export async function saveSettings(patch: Partial<AppSettings>, when: "now" | "debounced" = "now") {
  if (patch.uiLang !== undefined) applyLanguage(patch.uiLang);
  merge(patch);
  cancelPendingSave();
  if (when === "now") await send();
  else pendingSave = setTimeout(flushSettings, debounceMs);
}

/** For a control that has nothing to wait for: a refusal becomes a toast. */
export function changeSettings(patch: Partial<AppSettings>) {
  saveSettings(patch).catch(notifyError);
}

/** Sends a debounced save at once. It does so before returning, which is all the time that a closing window leaves. */
export function flushSettings() {
  if (pendingSave === undefined) return;
  cancelPendingSave();
  send().catch(ignore);
}

async function send() {
  const settings = currentSettings();
  try {
    await api.setSettings(settings);
    acceptedProxy = settings.proxy;
  } catch (error) {
    if (settings.proxy !== acceptedProxy && settings.proxy === currentSettings().proxy) {
      // Left in place, a refused proxy would get every later save refused too.
      merge({ proxy: acceptedProxy });
      await api.setSettings(currentSettings()).catch(ignore);
    }
    throw error;
  }
}

function merge(patch: Partial<AppSettings>) {
  appStore.setState({ settings: { ...currentSettings(), ...patch } });
}

function cancelPendingSave() {
  clearTimeout(pendingSave);
  pendingSave = undefined;
}

function applyLanguage(setting: string) {
  const speaking = setLanguage(setting);
  speaking.then(() => api.setMenuLabels(translatedWindowTexts())).catch(ignore);
  return speaking;
}
