import { useEffect, useEffectEvent } from "react";
import { isComposing } from "./keyboard";

const openLayers: (() => void)[] = [];

function closeTopLayer(event: KeyboardEvent) {
  if (event.key === "Escape" && !event.defaultPrevented && !isComposing(event)) openLayers.at(-1)?.();
}

/** Escape closes only what was opened last. A field keeps the key for itself by preventing its default. */
export function useEscape(onEscape: () => void) {
  const close = useEffectEvent(onEscape);
  useEffect(() => {
    const layer = () => close();
    openLayers.push(layer);
    window.addEventListener("keydown", closeTopLayer);
    return () => {
      openLayers.splice(openLayers.indexOf(layer), 1);
    };
  }, []);
}
