import { youtube } from "../../bridge/addresses";
import { translate } from "../../i18n/translate";

// The little that we use of YouTube's embedded player.

export const PlayerState = { unstarted: -1, ended: 0, playing: 1, paused: 2, buffering: 3, cued: 5 };

interface YoutubePlayer {
  playVideo(): void;
  pauseVideo(): void;
  seekTo(seconds: number, allowSeekAhead: boolean): void;
  setPlaybackRate(rate: number): void;
  setVolume(percent: number): void;
  mute(): void;
  unMute(): void;
  getCurrentTime(): number;
  getDuration(): number;
  unloadModule?(name: string): void;
  destroy(): void;
}

export interface PlayerOptions {
  videoId: string;
  playerVars: Record<string, string | number>;
  events: { onReady(): void; onStateChange(event: { data: number }): void; onError(event: { data: number }): void };
}

export interface YoutubeApi {
  Player: new (replaced: HTMLElement, options: PlayerOptions) => YoutubePlayer;
}

declare global {
  interface Window {
    YT: YoutubeApi;
    onYouTubeIframeAPIReady?: () => void;
  }
}

const loadTimeLimitMs = 12_000;
let loading: Promise<YoutubeApi> | undefined;

/** Loads the player's script once; after a failure the next call tries again. */
export function loadYoutubeApi(): Promise<YoutubeApi> {
  loading ??= new Promise((resolve, reject) => {
    const script = document.createElement("script");
    const timeLimit = setTimeout(fail, loadTimeLimitMs);
    function fail() {
      clearTimeout(timeLimit);
      script.onerror = null;
      script.remove();
      loading = undefined;
      reject(translate("无法加载 YouTube 播放器，请检查网络或代理"));
    }
    window.onYouTubeIframeAPIReady = () => {
      clearTimeout(timeLimit);
      loading = Promise.resolve(window.YT);
      resolve(window.YT);
    };
    script.onerror = fail;
    script.src = youtube.playerScript;
    document.head.append(script);
  });
  return loading;
}
