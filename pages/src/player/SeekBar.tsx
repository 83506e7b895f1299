import { useState } from "react";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { formatClock } from "../ui/format";
import { Slider } from "../ui/Slider";
import { seekTo } from "./playback";

export function SeekBar() {
  const time = useApp((state) => Math.floor(state.time));
  const length = useApp((state) => Math.floor(state.length));
  // While the thumb is held, the time shown follows it and playback goes on undisturbed.
  const [held, setHeld] = useState<number>();
  const shown = held ?? time;

  function release() {
    if (held !== undefined) seekTo(held);
    setHeld(undefined);
  }

  return (
    <>
      <time className="controls-position">{formatClock(shown)}</time>
      <Slider
        className="seek-bar"
        aria-label={translate("播放进度")}
        aria-valuetext={formatClock(shown)}
        value={shown}
        max={Math.max(1, length)}
        onChange={setHeld}
        onPointerUp={release}
        onKeyUp={release}
        onBlur={release}
      />
      <time className="controls-length">{length > 0 ? formatClock(length) : "--:--"}</time>
    </>
  );
}
