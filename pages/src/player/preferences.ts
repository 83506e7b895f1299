import { appStore, currentSettings } from "../state/appStore";
import { clamp } from "../state/clamp";
import { saveSettings } from "../state/saveSettings";
import type { SubtitleMode } from "../state/settings";
import { notify, notifyError } from "../state/toast";

const rates = [0.8, 1, 1.15, 1.25, 1.5, 1.75, 2];

function rateIndex() {
  const index = rates.indexOf(currentSettings().playbackRate);
  return index < 0 ? rates.indexOf(1) : index;
}

function chooseRate(index: number) {
  const playbackRate = rates[index] ?? 1;
  appStore.getState().player?.setRate(playbackRate);
  saveSettings({ playbackRate }).catch(notifyError);
  return playbackRate;
}

export function cycleRate() {
  chooseRate((rateIndex() + 1) % rates.length);
}

export function stepRate(direction: 1 | -1) {
  notify(`${chooseRate(clamp(rateIndex() + direction, 0, rates.length - 1))}×`);
}

const nextSubtitleMode: Record<SubtitleMode, SubtitleMode> = {
  bilingual: "translation",
  translation: "original",
  original: "bilingual",
};

export function cycleSubtitleMode() {
  saveSettings({ subtitleMode: nextSubtitleMode[currentSettings().subtitleMode] }).catch(notifyError);
}
