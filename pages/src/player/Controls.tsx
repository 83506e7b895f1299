import { type LucideIcon, Maximize, RotateCcw, RotateCw } from "lucide-react";
import { translate } from "../i18n/translate";
import { useApp, useSetting } from "../state/appStore";
import { IconButton } from "../ui/Button";
import { classes } from "../ui/classes";
import { PlayButton } from "./PlayButton";
import { seekBy, skipBackSeconds, skipForwardSeconds } from "./playback";
import { cycleRate } from "./preferences";
import { SeekBar } from "./SeekBar";
import { VolumeControl } from "./VolumeControl";
import { toggleTheater } from "./video/dockStore";
import "./Controls.css";

/** The controls of the current episode. Only the seek bar draws again as time passes. */
export function Controls({ compact }: { compact?: boolean }) {
  const back = useApp(({ settings }) => skipBackSeconds(settings));
  const forward = useApp(({ settings }) => skipForwardSeconds(settings));
  const offersTheater = useApp(({ current, theater }) => Boolean(current?.videoId) && !theater);
  const rate = useSetting("playbackRate");
  return (
    <div className={classes("controls", compact && "compact")}>
      <SkipButton icon={RotateCcw} seconds={-back} label={translate("后退 {n} 秒（←）", { n: back })} />
      <PlayButton />
      <SkipButton icon={RotateCw} seconds={forward} label={translate("前进 {n} 秒（→）", { n: forward })} />
      <SeekBar />
      <VolumeControl />
      <button
        type="button"
        className={classes("rate-button", rate >= 2 && "fast")}
        title={translate("播放速度（S）")}
        onClick={cycleRate}
      >
        {rate}×
      </button>
      {offersTheater && (
        <IconButton icon={Maximize} label={translate("全屏看视频")} onClick={() => toggleTheater(true)} />
      )}
    </div>
  );
}

function SkipButton({ icon: Icon, seconds, label }: { icon: LucideIcon; seconds: number; label: string }) {
  return (
    <button
      type="button"
      className="icon-button skip-button"
      title={label}
      aria-label={label}
      onClick={() => seekBy(seconds)}
    >
      <Icon size={26} strokeWidth={1.4} />
      <span>{Math.abs(seconds)}</span>
    </button>
  );
}
