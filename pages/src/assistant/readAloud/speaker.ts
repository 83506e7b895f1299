import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import { translate } from "../../i18n/translate";
import { togglePlayback } from "../../player/playback";
import { appStore, currentSettings } from "../../state/appStore";
import { speechChunks } from "./chunks";

let reading: AbortController | undefined;

export function stopSpeaking() {
  reading?.abort();
  appStore.setState({ speaking: false });
}

/** Reads the text aloud, in place of whatever was being read or played. Only a reading that was not stopped can reject. */
export async function speakText(text: string) {
  stopSpeaking();
  reading = new AbortController();
  const { signal } = reading;
  if (appStore.getState().playing) togglePlayback();
  appStore.setState({ speaking: true });

  const chunks = speechChunks(text);
  try {
    let audio = await synthesise(chunks.shift());
    while (audio && !signal.aborted) {
      // Asked for while this chunk plays, so that there is no pause between them. Its failure waits for its turn.
      const next = synthesise(chunks.shift());
      next.catch(ignore);
      await play(audio, signal);
      audio = await next;
    }
  } catch (error) {
    if (!signal.aborted) throw error;
  } finally {
    if (!signal.aborted) stopSpeaking();
  }
}

async function synthesise(chunk: string | undefined) {
  const { ttsVoice, ttsResource } = currentSettings();
  return chunk && api.ttsSpeak(chunk, ttsVoice, ttsResource);
}

function play(wav: string, stopped: AbortSignal) {
  const audio = new Audio(`data:audio/wav;base64,${wav}`);
  return new Promise<unknown>((resolve, reject) => {
    const fail = () => reject(new Error(translate("音频播放失败")));
    audio.onended = resolve;
    audio.onerror = fail;
    stopped.onabort = () => resolve(audio.pause());
    audio.play().catch(fail);
  });
}
