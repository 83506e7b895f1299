import { ignore } from "../bridge/errors";
import { subscribeAll } from "../shows/subscribe";
import { appStore } from "../state/appStore";
import { publicRows } from "../state/catalogueRows";
import { saveSettings } from "../state/saveSettings";
import { reloadShows } from "../state/shows";

const firstShowIds = ["dwarkesh", "practical-ai", "acquired", "lenny", "hard-fork"];

/** At the very first start, subscribes a few shows, so that there is something to listen to. */
export async function onboard() {
  const { settings, shows } = appStore.getState();
  if (settings.onboarded || shows.length > 0) return;
  appStore.setState({ welcome: true, settingUp: true });
  try {
    await saveSettings({ onboarded: true });
    await subscribeAll(
      publicRows.filter(({ id }) => firstShowIds.includes(id)).map(({ input }) => input),
      () => reloadShows().catch(ignore),
    );
  } finally {
    appStore.setState({ settingUp: false });
  }
}
