import { createStore, useStore } from "zustand";

export interface UpdateState {
  phase: "idle" | "checking" | "available" | "downloading" | "ready" | "installing" | "latest" | "error";
  version?: string;
  notes?: string;
  /** From 0 to 1, or null while the length of the download is unknown. */
  progress: number | null;
  /** The download runs in the background, without a card. */
  quiet: boolean;
  error?: string;
  /** The version that the user put off. */
  dismissed?: string;
}

export const updateStore = createStore<UpdateState>(() => ({ phase: "idle", progress: null, quiet: false }));

/** Whether a new version waits for the user's word. */
export const hasUpdate = ({ phase }: UpdateState) => phase === "available" || phase === "ready";

export const useHasUpdate = () => useStore(updateStore, hasUpdate);
