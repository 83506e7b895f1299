import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import type Hls from "hls.js";
import { expect } from "vitest";
import { test } from "./support/fixtures";

const hlsScript = readFileSync(createRequire(import.meta.url).resolve("hls.js/dist/hls.min.js"));

/** A minute of picture and sound, as "master.m3u8" and all that it leads to. */
function writeStream(folder: string, segmentOptions: string) {
  const options = `-v error -f lavfi -i testsrc=duration=60:size=160x90:rate=10 -f lavfi -i sine=duration=60
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 20 -c:a aac
    -hls_time 2 -hls_playlist_type vod -master_pl_name master.m3u8 ${segmentOptions} media.m3u8`;
  mkdirSync(folder);
  execFileSync("ffmpeg", options.split(/\s+/), { cwd: folder });
}

test.for([
  ["a file a segment", "-hls_segment_type mpegts"],
  ["ranges of one file", "-hls_segment_type fmp4 -hls_flags single_file"],
] as const)(
  "hls.js plays and seeks a stream of %s through the proxy",
  async ([, segmentOptions], { home, outside, openWindow }) => {
    const folder = join(home.path, "stream");
    writeStream(folder, segmentOptions);
    // Like YouTube's, these answers do not allow the page to read them.
    for (const name of readdirSync(folder)) outside.serve(`video.example/${name}`, readFileSync(join(folder, name)));
    const formats = [{ protocol: "m3u8_native", manifest_url: "https://video.example/master.m3u8" }];
    home.write(join(home.dataFolder, "bin/yt-dlp"), `#!/bin/sh\necho '${JSON.stringify({ formats })}'`, 0o755);
    outside.serve("/hls.js", hlsScript, "text/javascript");
    home.plantPage(`<video></video><script src="${outside.address("/hls.js")}"></script>`);

    const app = await openWindow();
    const stream = await app.invoke<{ url: string; kind: string }>("youtube_stream", {
      videoId: "abcdefghijk",
      mode: "proxy-hls",
      fresh: false,
    });
    expect(stream.kind).toBe("hls");
    await app.run(async (url) => {
      const video = document.querySelector("video") as HTMLVideoElement;
      const { Hls: Player } = window as unknown as { Hls: typeof Hls };
      const player = new Player();
      player.loadSource(url);
      player.attachMedia(video);
      // A stream can start a little after 0, and hls.js would seek over that gap once playing; WebKit can wait for good
      // on a seek that comes while it starts to play, and on one that goes nowhere. So only such a picture is moved,
      // and before it plays. A busy WebKit can leave even that seek unfinished, until it is told the time again.
      await new Promise((buffered) => player.once(Player.Events.FRAG_BUFFERED, buffered));
      const start = video.buffered.start(0);
      while (video.currentTime < start || video.seeking) {
        video.currentTime = start;
        await new Promise((seeked) => {
          video.addEventListener("seeked", seeked, { once: true });
          setTimeout(seeked, 2000);
        });
      }
      await video.play();
    }, stream.url);

    const playsPast = (seconds: number) =>
      app.until((position) => {
        const video = document.querySelector("video") as HTMLVideoElement;
        return video.videoWidth === 160 && video.currentTime > position;
      }, seconds);
    await playsPast(0.5);
    await app.run(() => {
      (document.querySelector("video") as HTMLVideoElement).currentTime = 50;
    });
    await playsPast(50.5);
  },
);
