import { Pause, Play } from "lucide-react";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { Spinner } from "../ui/Loading";
import { togglePlayback } from "./playback";
import "./PlayButton.css";

export const playLabel = (playing: boolean) => translate(playing ? "暂停（空格）" : "播放（空格）");

export function PlayIcon({ playing }: { playing: boolean }) {
  const Icon = playing ? Pause : Play;
  return <Icon size={18} fill="currentColor" strokeWidth={1.5} />;
}

/** Plays or pauses the current episode. */
export function PlayButton() {
  const playing = useApp((state) => state.playing);
  const loading = useApp((state) => state.loadingSince !== undefined);
  const label = playLabel(playing);
  return (
    <button
      type="button"
      className="play-button"
      title={label}
      aria-label={label}
      aria-busy={loading}
      onClick={togglePlayback}
    >
      {loading ? <Spinner size={18} /> : <PlayIcon playing={playing} />}
    </button>
  );
}
