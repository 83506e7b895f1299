import { errorMessage } from "../bridge/errors";
import { appStore } from "./appStore";

const toastDurationMs = 4200;
let removal: ReturnType<typeof setTimeout> | undefined;

export function notify(text: string) {
  appStore.setState({ toast: text });
  clearTimeout(removal);
  removal = setTimeout(() => appStore.setState({ toast: null }), toastDurationMs);
}

/** For `.catch(notifyError)`. */
export const notifyError = (error: unknown) => notify(errorMessage(error));
