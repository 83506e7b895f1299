import { createStore } from "zustand";
import { clamp } from "../state/clamp";
import { asRecord, readLocal, writeLocal } from "../state/storage";

interface Volume {
  level: number;
  muted: boolean;
}

const storageKey = "vorlane-volume";

export const volumeStore = createStore<Volume>(() => {
  const { level, muted } = asRecord(readLocal(storageKey));
  return { level: typeof level === "number" ? clamp(level, 0, 1) : 1, muted: muted === true };
});

volumeStore.subscribe((volume) => writeLocal(storageKey, volume));

export const audibleLevel = ({ level, muted } = volumeStore.getState()) => (muted ? 0 : level);

export function setVolume(wanted: number) {
  const level = Math.round(clamp(wanted, 0, 1) * 100) / 100;
  volumeStore.setState({ level, muted: level === 0 });
}

export const stepVolume = (direction: 1 | -1) => setVolume(audibleLevel() + direction * 0.1);

/** Answers whether the sound is now off. */
export function toggleMute(): boolean {
  const muted = audibleLevel() > 0;
  volumeStore.setState(({ level }) => ({ muted, level: level || 0.5 }));
  return muted;
}

/** Gives an engine its gain now and at every change. The level is cubed, so that the slider feels even to the ear. */
export function followVolume(apply: (gain: number) => void): () => void {
  const update = () => apply(audibleLevel() ** 3);
  update();
  return volumeStore.subscribe(update);
}
