import { errorMessage } from "../bridge/errors";
import { appStore } from "./appStore";

const shortestToastMs = 4200;
/** A long notice, such as one that names a file, stays until it can be read. */
const toastMsPerCharacter = 60;
let removal: ReturnType<typeof setTimeout> | undefined;

export function notify(text: string) {
  appStore.setState({ toast: text });
  clearTimeout(removal);
  const shownMs = Math.max(shortestToastMs, text.length * toastMsPerCharacter);
  removal = setTimeout(() => appStore.setState({ toast: null }), shownMs);
}

/** For `.catch(notifyError)`. */
export const notifyError = (error: unknown) => notify(errorMessage(error));
