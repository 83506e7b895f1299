import { api } from "../../bridge/api";
import { desktop } from "../../bridge/desktop";
import { errorMessage, ignore } from "../../bridge/errors";
import { type Update, updater } from "../../bridge/updater";
import { appStore, currentSettings } from "../../state/appStore";
import { type UpdateState, updateStore } from "../../state/updateStore";

type Occasion = "manual" | "automatic";

const firstCheckMs = 10_000;
const checkIntervalMs = 6 * 3_600_000;

let pending: Update | null = null;

const phase = () => updateStore.getState().phase;

const fail = (error: unknown) => updateStore.setState({ phase: "error", error: errorMessage(error) });

export const isWorking = (state: UpdateState) => ["checking", "downloading", "installing"].includes(state.phase);

export function scheduleUpdateChecks() {
  // A build that names no maker's services has nobody to ask.
  const check = () => appStore.getState().makerServices !== false && checkForUpdates("automatic");
  setTimeout(check, firstCheckMs);
  setInterval(check, checkIntervalMs);
}

/** Only a check that the user asked for reports that it found nothing, or failed. */
export async function checkForUpdates(occasion: Occasion) {
  const manual = occasion === "manual";
  if (manual || currentSettings().autoUpdate) api.uiCheck().catch((error) => console.warn("ui update", error));
  api.refreshConfig().catch(ignore);
  if (isWorking(updateStore.getState()) || phase() === "ready") return;

  updateStore.setState({ phase: "checking", error: undefined });
  try {
    hold(await updater.check());
  } catch (error) {
    if (manual) fail(error);
    else updateStore.setState({ phase: "idle" });
    return;
  }
  if (!pending) {
    updateStore.setState({ phase: manual ? "latest" : "idle", version: undefined });
    return;
  }
  updateStore.setState({ phase: "available", version: pending.version, notes: pending.notes });
  if (currentSettings().autoUpdate) await downloadUpdate(pending, occasion);
}

function hold(update: Update | null) {
  if (pending) updater.close(pending).catch(ignore);
  pending = update;
}

async function downloadUpdate(update: Update, occasion: Occasion) {
  const quiet = occasion === "automatic";
  updateStore.setState({ phase: "downloading", progress: null, quiet, error: undefined });
  try {
    await updater.download(update, (progress) => updateStore.setState({ progress }));
    updateStore.setState({ phase: "ready", quiet: false });
  } catch (error) {
    if (quiet) updateStore.setState({ phase: "available", quiet: false });
    else fail(error);
  }
}

export async function installAndRestart() {
  const update = pending;
  if (!update) return;
  if (phase() !== "ready") await downloadUpdate(update, "manual");
  if (phase() !== "ready") return;
  updateStore.setState({ phase: "installing" });
  try {
    await updater.install(update);
    await desktop.restart();
  } catch (error) {
    fail(error);
  }
}

export const dismissUpdate = () => updateStore.setState(({ version }) => ({ dismissed: version }));

export function showsCard(state: UpdateState): boolean {
  if (state.phase === "downloading") return !state.quiet;
  if (state.phase === "installing") return true;
  return (
    ["available", "ready", "error"].includes(state.phase) &&
    state.version !== undefined &&
    state.version !== state.dismissed
  );
}
