import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import { listen } from "../bridge/events";
import { translate } from "../i18n/translate";
import { appStore } from "./appStore";
import { adoptSettings, flushSettings } from "./saveSettings";
import { restoreSettings } from "./settings";
import { checkUpdates } from "./shows";
import { notify } from "./toast";

const checkIntervalMs = 30 * 60_000;
const checkOnFocusAfterMs = 10 * 60_000;

/** Loads the settings and the shows, then keeps the former saved and the latter fresh. */
export async function init() {
  const [stored, shows] = await Promise.all([api.getSettings(), api.listShows()]);
  await adoptSettings(restoreSettings(stored));
  appStore.setState({ shows, ready: true });
  tellOfUnreadableSettings();

  checkUpdates();
  setInterval(checkUpdates, checkIntervalMs);
  listen("window-focus", (focused) => {
    if (!focused) flushSettings();
    else if (Date.now() - appStore.getState().lastChecked > checkOnFocusAfterMs) checkUpdates();
  });
  document.addEventListener("visibilitychange", flushSettings);
  window.addEventListener("beforeunload", flushSettings);
}

/** The page has started from its defaults, and the listener needs to know where their own choices went. */
function tellOfUnreadableSettings() {
  api.unreadableSettings().then((file) => {
    if (file) notify(translate("设置无法读取，已改用默认设置；原来的设置原样存在 {file}", { file }));
  }, ignore);
}
