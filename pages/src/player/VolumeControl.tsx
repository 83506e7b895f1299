import { Volume1, Volume2, VolumeX } from "lucide-react";
import { useEffect, useRef } from "react";
import { useStore } from "zustand";
import { translate } from "../i18n/translate";
import { IconButton } from "../ui/Button";
import { Slider } from "../ui/Slider";
import { audibleLevel, setVolume, toggleMute, volumeStore } from "./volume";

function turnWheel(event: WheelEvent) {
  event.preventDefault();
  setVolume(audibleLevel() - Math.sign(event.deltaY) * 0.05);
}

export function VolumeControl() {
  const level = useStore(volumeStore, audibleLevel);
  const element = useRef<HTMLDivElement>(null);

  // React's wheel listeners are passive, so they could not keep the page from scrolling.
  useEffect(() => {
    const control = element.current;
    control?.addEventListener("wheel", turnWheel, { passive: false });
    return () => control?.removeEventListener("wheel", turnWheel);
  }, []);

  const soundIcon = level < 0.5 ? Volume1 : Volume2;
  return (
    <div ref={element} className="volume-control">
      <IconButton
        icon={level === 0 ? VolumeX : soundIcon}
        label={translate(level === 0 ? "取消静音（M）" : "静音（M）")}
        onClick={toggleMute}
      />
      <Slider
        aria-label={translate("音量")}
        title={translate("音量 {n}%", { n: Math.round(level * 100) })}
        value={level}
        max={1}
        step={0.01}
        onChange={setVolume}
      />
    </div>
  );
}
