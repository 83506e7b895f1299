import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { PlayerOptions } from "../../../pages/src/player/video/youtubeApi";
import type { AppWindow } from "../support/appWindow";
import type { Home } from "../support/home";
import type { StandIn } from "../support/standIn";

/** Makes every video a minute of test picture, which a stand-in for the download tool finds as HLS. */
export function serveVideo(home: Home, outside: StandIn): void {
  const folder = join(home.path, "video");
  const ffmpeg = (options: string) => execFileSync("ffmpeg", `-v error ${options}`.split(/\s+/), { cwd: folder });
  mkdirSync(folder);
  ffmpeg(`-f lavfi -i testsrc=duration=60:size=160x90:rate=10 -f lavfi -i sine=duration=60
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 20 -c:a aac -movflags faststart video.mp4`);
  ffmpeg("-i video.mp4 -c copy -hls_time 2 -hls_playlist_type vod video.m3u8");
  for (const name of readdirSync(folder)) outside.serve(`/video/${name}`, readFileSync(join(folder, name)));

  const formats = [{ protocol: "m3u8_native", manifest_url: "https://video.example/video/video.m3u8" }];
  home.write(join(home.dataFolder, "bin/yt-dlp"), `#!/bin/sh\necho '${JSON.stringify({ formats })}'`, 0o755);
}

/**
 * Plays the embedded player with the video of `serveVideo`. For the `refused` ids it reports that embedding is not
 * allowed; for the `silent` ones it tells nothing at all, as a frame that cannot load. The page asks for the script
 * over https, which no stand-in can answer, so its request is turned aside.
 */
export async function serveEmbeddedPlayer(
  app: AppWindow,
  outside: StandIn,
  { refused = [], silent = [] }: { refused?: string[]; silent?: string[] } = {},
): Promise<void> {
  const given = JSON.stringify([outside.address("/video/video.mp4"), refused, silent]);
  outside.serve(
    "/iframe_api",
    `{ const __name = (value) => value; (${playerScript})(...${given}) }`,
    "text/javascript",
  );
  await app.run((address) => {
    Object.defineProperty(HTMLScriptElement.prototype, "src", {
      set(wanted: string) {
        this.setAttribute("src", wanted.endsWith("/iframe_api") ? address : wanted);
      },
    });
  }, outside.address("/iframe_api"));
}

/** Runs in the page. */
function playerScript(source: string, refused: string[], silent: string[]) {
  function Player(replaced: HTMLElement, { videoId, playerVars, events }: PlayerOptions) {
    const video = document.createElement("video");
    video.className = "embedded";
    video.style.cssText = "width: 100%; height: 100%";
    replaced.replaceWith(video);
    video.onloadedmetadata = () => {
      if (playerVars.start) video.currentTime = Number(playerVars.start);
      events.onReady();
    };
    for (const [event, data] of Object.entries({ ended: 0, playing: 1, pause: 2 }))
      video.addEventListener(event, () => events.onStateChange({ data }));
    if (refused.includes(videoId)) setTimeout(events.onError, 0, { data: 150 });
    else if (!silent.includes(videoId)) video.src = source;
    const set = (values: Partial<HTMLVideoElement>) => Object.assign(video, values);
    return {
      playVideo: () => video.play(),
      pauseVideo: () => video.pause(),
      seekTo: (currentTime: number) => set({ currentTime }),
      setPlaybackRate: (playbackRate: number) => set({ playbackRate }),
      setVolume: (percent: number) => set({ volume: percent / 100 }),
      mute: () => set({ muted: true }),
      unMute: () => set({ muted: false }),
      getCurrentTime: () => video.currentTime,
      getDuration: () => video.duration,
      destroy: () => video.remove(),
    };
  }
  Object.assign(window, { YT: { Player } });
  window.onYouTubeIframeAPIReady?.();
}
