import { Maximize2, X } from "lucide-react";
import { useEffect, useLayoutEffect, useRef, type WheelEvent } from "react";
import { useStore } from "zustand";
import { translate } from "../../i18n/translate";
import { appStore, useApp } from "../../state/appStore";
import { openEpisode } from "../../state/navigation";
import { IconButton } from "../../ui/Button";
import { classes } from "../../ui/classes";
import { scrollContainerOf } from "../../ui/scrolling";
import { togglePlayback } from "../playback";
import { closeFloatingVideo, dockStore } from "./dockStore";
import { followSlot } from "./followSlot";
import { VideoPanel } from "./VideoPanel";
import "./VideoDock.css";

export function VideoDock() {
  const { slot, floating } = useStore(dockStore);
  const currentId = useApp((state) => state.current?.id);
  const theater = useApp((state) => state.theater);
  const dock = useRef<HTMLDivElement>(null);
  const slotElement = slot?.element;

  useLayoutEffect(
    () => (dock.current && slotElement ? followSlot(dock.current, slotElement) : undefined),
    [slotElement],
  );

  useEffect(() => {
    if (floating && floating.episode.id !== currentId) closeFloatingVideo();
  }, [floating, currentId]);

  // The dock is not inside the column that it seems to be in, so the wheel would not scroll that by itself.
  function passWheelOn({ deltaY }: WheelEvent) {
    if (slotElement && !theater) scrollContainerOf(slotElement)?.scrollBy(0, deltaY);
  }

  const video = slot ?? floating;
  if (!video) return null;
  return (
    <div
      ref={dock}
      className={classes("video-dock", slot ? "docked" : "floating", theater && "theater-host")}
      onWheel={passWheelOn}
    >
      <VideoPanel
        key={video.episode.id}
        episode={video.episode}
        overlay={video.overlay}
        onUnplayable={slot?.onUnplayable}
      />
      {floating && !theater && (
        <div className="video-dock-bar">
          <IconButton icon={Maximize2} label={translate("回到这一集")} onClick={() => openEpisode(floating.episode)} />
          <IconButton icon={X} label={translate("停止播放并关闭")} onClick={stopAndClose} />
        </div>
      )}
    </div>
  );
}

function stopAndClose() {
  if (appStore.getState().playing) togglePlayback();
  closeFloatingVideo();
}
