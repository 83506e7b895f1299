import { Pause } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { errorText } from "../../bridge/errors";
import { translate } from "../../i18n/translate";
import { attachEmbeddedEngine, type VideoEpisode } from "./embeddedEngine";
import { VideoStill } from "./VideoStill";
import type { VideoSource } from "./videoSource";
import { loadYoutubeApi, PlayerState } from "./youtubeApi";

const coveredStates = [PlayerState.unstarted, PlayerState.cued, PlayerState.ended];

export function EmbeddedPlayer({ episode, source }: { episode: VideoEpisode; source: VideoSource }) {
  const host = useRef<HTMLDivElement>(null);
  const [state, setState] = useState(PlayerState.unstarted);

  useEffect(() => {
    let closed = false;
    let closeEngine: (() => void) | undefined;
    loadYoutubeApi().then(
      (api) => {
        if (closed || !host.current) return;
        closeEngine = attachEmbeddedEngine(api, host.current, episode, {
          onState: setState,
          onError: (code) => source.embeddedPlayerFailed(code),
          onNeverReady: () => source.switchToDirect(translate("无法加载 YouTube 播放器，请检查网络或代理")),
        });
      },
      (error) => {
        if (!closed) source.switchToDirect(errorText(error));
      },
    );
    return () => {
      closed = true;
      closeEngine?.();
    };
  }, [episode, source]);

  return (
    <>
      <div ref={host} className="video-picture" inert />
      {coveredStates.includes(state) && <VideoStill videoId={episode.videoId} />}
      {state === PlayerState.paused && (
        <span className="video-mark">
          <Pause fill="currentColor" />
        </span>
      )}
    </>
  );
}
