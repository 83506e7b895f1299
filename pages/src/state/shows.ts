import { api } from "../bridge/api";
import { translate } from "../i18n/translate";
import { appStore } from "./appStore";
import { notify } from "./toast";

/** An unchanged list keeps its identity, so nothing that selects it draws again. */
export async function reloadShows() {
  const shows = await api.listShows();
  if (JSON.stringify(shows) !== JSON.stringify(appStore.getState().shows)) appStore.setState({ shows });
}

/** Refreshes every subscription in the background. */
export async function checkUpdates() {
  if (appStore.getState().shows.every((show) => show.kind === "single")) return;
  appStore.setState({ lastChecked: Date.now() });
  try {
    const { skipped, newEpisodes } = await api.refreshAll();
    if (skipped) return;
    await reloadShows();
    if (newEpisodes > 0) notify(translate("订阅有 {n} 期新节目", { n: newEpisodes }));
  } catch {
    // Nobody asked for this check, and the next one comes by itself.
  }
}
