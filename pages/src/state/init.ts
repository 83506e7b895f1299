import { api } from "../bridge/api";
import { listen } from "../bridge/events";
import { appStore } from "./appStore";
import { adoptSettings, flushSettings } from "./saveSettings";
import { restoreSettings } from "./settings";
import { checkUpdates } from "./shows";

const checkIntervalMs = 30 * 60_000;
const checkOnFocusAfterMs = 10 * 60_000;

/** Loads the settings and the shows, then keeps the former saved and the latter fresh. */
export async function init() {
  const [stored, shows] = await Promise.all([api.getSettings(), api.listShows()]);
  await adoptSettings(restoreSettings(stored));
  appStore.setState({ shows, ready: true });

  checkUpdates();
  setInterval(checkUpdates, checkIntervalMs);
  listen("window-focus", (focused) => {
    if (!focused) flushSettings();
    else if (Date.now() - appStore.getState().lastChecked > checkOnFocusAfterMs) checkUpdates();
  });
  document.addEventListener("visibilitychange", flushSettings);
  window.addEventListener("beforeunload", flushSettings);
}
