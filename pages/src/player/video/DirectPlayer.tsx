import { useEffect, useRef, useState } from "react";
import type { StreamInfo } from "../../bridge/records";
import { attachMediaEngine, releaseSource } from "../mediaEngine";
import type { VideoEpisode } from "./embeddedEngine";
import { VideoStill } from "./VideoStill";
import { playsHlsNatively, type VideoSource } from "./videoSource";

interface Props {
  episode: VideoEpisode;
  stream: StreamInfo;
  source: VideoSource;
}

export function DirectPlayer({ episode, stream, source }: Props) {
  const element = useRef<HTMLVideoElement>(null);
  const [started, setStarted] = useState(false);

  useEffect(() => {
    const video = element.current;
    if (!video) return undefined;
    const closing = new AbortController();
    function fail() {
      if (!closing.signal.aborted) source.streamFailed();
    }
    let closeEngine: (() => void) | undefined;
    const reloadable = () => stream.kind === "mp4" || playsHlsNatively();
    // An order to play would be lost if it came before the stream.
    feedStream(video, stream, closing.signal, fail).then(() => {
      if (!closing.signal.aborted) closeEngine = attachMediaEngine(video, episode, { reloadable, failed: fail });
    }, fail);
    return () => {
      closeEngine?.();
      closing.abort();
      releaseSource(video);
    };
  }, [episode, stream, source]);

  return (
    <>
      {/* biome-ignore lint/a11y/useMediaCaption: the page draws the subtitles itself */}
      <video ref={element} className="video-picture" preload="auto" playsInline onPlaying={() => setStarted(true)} />
      {!started && <VideoStill videoId={episode.videoId} />}
    </>
  );
}

async function feedStream(video: HTMLVideoElement, stream: StreamInfo, closed: AbortSignal, onFailure: () => void) {
  if (stream.kind === "mp4" || playsHlsNatively()) {
    video.src = stream.url;
    return;
  }
  const { default: Hls } = await import("hls.js");
  if (closed.aborted) return;
  if (!Hls.isSupported()) throw new Error("This web view has no media source support");
  const hls = new Hls();
  closed.addEventListener("abort", () => hls.destroy());
  hls.on(Hls.Events.ERROR, (_, { fatal }) => fatal && onFailure());
  // A busy WebKit can leave a seek made right at the start unfinished for good, though it has the data. Another frees it.
  hls.on(Hls.Events.FRAG_BUFFERED, () => {
    const { currentTime, seeking } = video;
    if (seeking && isBuffered(video, currentTime)) video.currentTime = currentTime;
  });
  hls.loadSource(stream.url);
  hls.attachMedia(video);
  // So that the engine finds where the stream's data begins.
  await new Promise((buffered) => {
    hls.once(Hls.Events.FRAG_BUFFERED, buffered);
    closed.addEventListener("abort", buffered);
  });
}

function isBuffered(media: HTMLMediaElement, time: number) {
  const { buffered } = media;
  return Array.from({ length: buffered.length }, (_, index) => index).some(
    (index) => buffered.start(index) <= time && time < buffered.end(index),
  );
}
