import { errorText } from "../bridge/errors";
import "./errorOverlay.css";

/** Aborted requests and interrupted media loads reject as a matter of course. */
const harmless = /AbortError|aborted|interrupted by a (new load|call to pause)/i;

/** Made without React, so that it still works when React is what failed. */
export function showUncaughtErrors() {
  window.addEventListener("error", ({ message, error }) => {
    const stack = error instanceof Error ? error.stack : undefined;
    show([message, ...(stack?.split("\n").slice(0, 4) ?? [])].join("\n"));
  });
  window.addEventListener("unhandledrejection", ({ reason }) => {
    const isError = reason instanceof Error;
    if (isError && harmless.test(`${reason.name} ${reason.message}`)) return;
    // WebKit's stacks don't begin with the message.
    show(isError ? `${reason}\n${reason.stack ?? ""}` : errorText(reason));
  });
}

function show(text: string) {
  const block = document.createElement("pre");
  block.className = "error-overlay";
  block.textContent = text;
  document.body.append(block);
}
