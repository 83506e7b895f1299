import { type ReactNode, useEffect, useState } from "react";
import { useStore } from "zustand";
import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import { translate } from "../../i18n/translate";
import { useApp } from "../../state/appStore";
import { classes } from "../../ui/classes";
import { toggleEpisode } from "../playback";
import { DirectPlayer } from "./DirectPlayer";
import { toggleTheater } from "./dockStore";
import { EmbeddedPlayer } from "./EmbeddedPlayer";
import type { VideoEpisode } from "./embeddedEngine";
import { TheaterBar } from "./TheaterBar";
import { VideoStill } from "./VideoStill";
import { VideoTrouble } from "./VideoTrouble";
import { VideoSource } from "./videoSource";
import "./VideoPanel.css";

interface Props {
  episode: VideoEpisode;
  overlay?: ReactNode;
  onUnplayable?: () => void;
}

/** One opened video. Key it by the episode's id: it keeps the episode that it was opened with. */
export function VideoPanel({ episode: opened, overlay, onUnplayable }: Props) {
  const [episode] = useState(opened);
  const [source] = useState(() => new VideoSource(episode));
  const phase = useStore(source.phase);
  const theater = useApp((state) => state.theater);

  useEffect(() => {
    source.onUnplayable = onUnplayable;
  }, [source, onUnplayable]);

  useEffect(() => {
    api.prepareYoutube().catch(ignore);
    source.open();
    return () => {
      source.close();
      toggleTheater(false);
    };
  }, [source]);

  return (
    <div className={classes("video-panel", theater && "theater")}>
      <div className="video-screen">
        {phase.kind === "embedded" && <EmbeddedPlayer episode={episode} source={source} />}
        {phase.kind === "direct" && <DirectPlayer episode={episode} stream={phase.stream} source={source} />}
        {phase.kind !== "embedded" && phase.kind !== "direct" && (
          <>
            <VideoStill videoId={episode.videoId} />
            <VideoTrouble episode={episode} phase={phase} source={source} />
          </>
        )}
        <button
          type="button"
          className="video-shield"
          tabIndex={-1}
          aria-label={translate("播放 / 暂停")}
          onClick={() => toggleEpisode(episode)}
          onDoubleClick={() => toggleTheater()}
        />
        {overlay}
      </div>
      {theater && <TheaterBar episode={episode} />}
    </div>
  );
}
