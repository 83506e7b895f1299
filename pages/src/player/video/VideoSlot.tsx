import { useLayoutEffect, useRef } from "react";
import { registerSlot, type Slot, unregisterSlot } from "./dockStore";

/** Keeps the video's place on the episode page; the dock lays the player over it. */
export function VideoSlot({ episode, overlay, onUnplayable }: Omit<Slot, "element">) {
  const element = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (element.current) registerSlot({ element: element.current, episode, overlay, onUnplayable });
  }, [episode, overlay, onUnplayable]);
  useLayoutEffect(() => unregisterSlot, []);
  return <div ref={element} className="video-slot" />;
}
