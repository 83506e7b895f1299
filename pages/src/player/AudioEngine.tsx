import { useEffect, useRef } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { notify } from "../state/toast";
import { attachMediaEngine, releaseSource } from "./mediaEngine";
import { audioSource, offlineStore, useOfflineCopy } from "./offline";
import { reportFailure } from "./playback";

/** Plays the current episode unless it is a video. */
export function AudioEngine() {
  const episode = useApp((state) => state.current);
  const copy = useOfflineCopy(episode?.id ?? "");
  if (!episode || episode.videoId || !(episode.audioUrl || copy)) return null;
  return <AudioElement key={episode.id} episode={episode} />;
}

function AudioElement({ episode }: { episode: Episode }) {
  const element = useRef<HTMLAudioElement>(null);

  useEffect(() => {
    const audio = element.current;
    if (!audio) return undefined;
    const closeEngine = attachMediaEngine(audio, episode, {
      reloadable: () => audio.getAttribute("src") === episode.audioUrl,
      failed: () => showFailure(episode),
    });
    const stopFollowing = followSource(audio, episode);
    return () => {
      stopFollowing();
      closeEngine();
      releaseSource(audio);
    };
  }, [episode]);

  // biome-ignore lint/a11y/useMediaCaption: the page draws the subtitles itself
  return <audio ref={element} preload="auto" />;
}

function showFailure(episode: Episode) {
  reportFailure(episode.id);
  notify(translate("音频加载失败，可能是网络问题或地址已失效"));
}

/** Changes over when an offline copy arrives or goes, but never in the middle of playback. */
function followSource(audio: HTMLAudioElement, episode: Episode) {
  function update() {
    const source = audioSource(episode);
    // The pause at the end comes just before the "ended" event, which a new source would swallow.
    if (source && source !== audio.getAttribute("src") && audio.paused && !audio.ended) audio.src = source;
  }
  update();
  audio.addEventListener("pause", update);
  const unsubscribe = offlineStore.subscribe(update);
  return () => {
    audio.removeEventListener("pause", update);
    unsubscribe();
  };
}
