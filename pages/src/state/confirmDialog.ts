import { createStore } from "zustand";

export interface Question {
  title: string;
  message?: string;
  /** The text of the confirming button. */
  ok: string;
  danger?: boolean;
}

interface OpenQuestion extends Question {
  answer(confirmed: boolean): void;
}

export const confirmStore = createStore<{ open: OpenQuestion | null }>(() => ({ open: null }));

/** Asks the user. A question that is still open counts as declined. */
export function confirmDialog(question: Question): Promise<boolean> {
  confirmStore.getState().open?.answer(false);
  return new Promise((resolve) => {
    function answer(confirmed: boolean) {
      confirmStore.setState({ open: null });
      resolve(confirmed);
    }
    confirmStore.setState({ open: { ...question, answer } });
  });
}
