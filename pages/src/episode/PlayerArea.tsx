import { Headphones, Play, Video } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { Controls } from "../player/Controls";
import { useOfflineCopy } from "../player/offline";
import { PlayIcon, playLabel } from "../player/PlayButton";
import { reportFailure, toggleEpisode, useIsCurrent } from "../player/playback";
import { isVideo } from "../player/video/embeddedEngine";
import { VideoSlot } from "../player/video/VideoSlot";
import { useApp } from "../state/appStore";
import { notify } from "../state/toast";
import { AudioSubtitles } from "../subtitles/captions/AudioSubtitles";
import { SubtitleOverlay } from "../subtitles/captions/SubtitleOverlay";
import { Button } from "../ui/Button";
import { Segmented } from "../ui/Choices";
import { classes } from "../ui/classes";
import { EpisodeCover } from "../ui/EpisodeCover";
import type { Medium } from "./opening";
import "./PlayerArea.css";

interface Props {
  episode: Episode;
  /** The episode in the chosen medium. */
  served: Episode;
  onSwitchMedium(medium: Medium): void;
}

export function PlayerArea({ episode, served, onSwitchMedium }: Props) {
  const isCurrent = useIsCurrent(episode.id);
  const copy = useOfflineCopy(episode.id);
  const hasAudio = Boolean(episode.audioUrl || copy);

  function fallBackToAudio() {
    onSwitchMedium("audio");
    notify(translate("这个视频无法在应用内播放，已切换为音频"));
  }

  return (
    <>
      {episode.videoId && (hasAudio || !served.videoId) && (
        <Segmented<Medium>
          className="ep-medium"
          label={translate("播放方式")}
          options={[
            { value: "video", label: translate("视频"), icon: Video },
            { value: "audio", label: translate("仅音频"), icon: Headphones },
          ]}
          value={served.videoId ? "video" : "audio"}
          onChange={onSwitchMedium}
        />
      )}
      {isVideo(served) ? (
        <VideoSlot
          episode={served}
          overlay={<SubtitleOverlay episodeId={episode.id} />}
          onUnplayable={hasAudio ? fallBackToAudio : undefined}
        />
      ) : (
        <AudioStage episode={served} hasAudio={hasAudio} />
      )}
      {isCurrent ? (
        <FollowingControls />
      ) : (
        <Button variant="primary" icon={Play} className="ep-play" onClick={() => toggleEpisode(served)}>
          {translate("播放这一集")}
        </Button>
      )}
    </>
  );
}

function AudioStage({ episode, hasAudio }: { episode: Episode; hasAudio: boolean }) {
  const playing = useApp((state) => state.playing && state.current?.id === episode.id);
  const waitsInVain = useApp((state) => !hasAudio && state.playWhenReady === episode.id);

  useEffect(() => {
    if (!waitsInVain) return;
    reportFailure(episode.id);
    notify(translate("这集没有音频地址"));
  }, [waitsInVain, episode.id]);

  const label = playLabel(playing);
  return (
    <div className="audio-stage">
      <button
        type="button"
        className={classes("audio-cover", playing && "playing")}
        title={label}
        aria-label={label}
        onClick={() => toggleEpisode(episode)}
      >
        <EpisodeCover episode={episode} />
        <span className="audio-cover-mark">
          <PlayIcon playing={playing} />
        </span>
      </button>
      <AudioSubtitles episodeId={episode.id} />
    </div>
  );
}

/** The controls, and a copy at the foot of the column once they have been scrolled past. */
function FollowingControls() {
  const inline = useRef<HTMLDivElement>(null);
  const [scrolledPast, setScrolledPast] = useState(false);

  useEffect(() => {
    if (!inline.current) return undefined;
    // The column starts at the window's top. Watching that edge also works when the narrow layout scrolls as a whole.
    const observer = new IntersectionObserver((entries) => {
      const latest = entries.at(-1);
      if (latest) setScrolledPast(!latest.isIntersecting && latest.boundingClientRect.top < 0);
    });
    observer.observe(inline.current);
    return () => observer.disconnect();
  }, []);

  return (
    <>
      <div ref={inline}>
        <Controls />
      </div>
      {scrolledPast && (
        <div className="ep-docked-controls floating-card">
          <Controls compact />
        </div>
      )}
    </>
  );
}
