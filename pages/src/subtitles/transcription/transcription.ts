import { api } from "../../bridge/api";
import { errorText, ignore, isCancellation } from "../../bridge/errors";
import { listen } from "../../bridge/events";
import type { Episode } from "../../bridge/records";
import { currentSettings } from "../../state/appStore";
import type { AppSettings } from "../../state/settings";
import { reloadShows } from "../../state/shows";
import { entryOf, setEntry, type Transcription } from "../transcriptStore";
import { replaceTranscript } from "../translation/runs";

const cancellationPatienceMs = 8000;
const justStarted: Transcription = { stage: "download", progress: 0, live: [] };
const runs = new Map<string, Promise<void>>();

function update(episodeId: string, changes: Partial<Transcription>) {
  const before = entryOf("asr", episodeId) ?? justStarted;
  setEntry("asr", episodeId, { ...before, ...changes });
}

/** One listener serves the whole page, so a transcription is followed whichever view is shown. */
export const followTranscriptions = () =>
  listen("asr", ({ episodeId, stage, progress, message, segment }) => {
    if (stage === "segment" && segment) {
      const before = entryOf("asr", episodeId) ?? justStarted;
      update(episodeId, {
        live: [...before.live, segment],
        // Reports of progress alone are thinned out, so this one may be newer.
        progress: Math.max(before.progress, progress),
      });
    } else if (stage === "error" && isCancellation(message ?? "")) {
      clearTranscription(episodeId);
    } else {
      update(episodeId, { stage, progress, message: message ?? undefined });
    }
  });

export const chosenCloudService = ({ asrEngine, cloudAsr }: AppSettings) =>
  asrEngine === "local" ? undefined : cloudAsr[asrEngine];

export function startTranscription({ id }: Episode, model: string, language: string): Promise<void> {
  setEntry("asr", id, justStarted);
  const cloud = chosenCloudService(currentSettings());
  const run = replaceTranscript(id, () => api.transcribe(id, model, language, cloud)).then(
    () => void reloadShows().catch(ignore),
    (error) => {
      const message = errorText(error);
      if (isCancellation(message)) clearTranscription(id);
      else update(id, { stage: "error", message });
    },
  );
  runs.set(id, run);
  return run;
}

export const clearTranscription = (episodeId: string) => setEntry("asr", episodeId, undefined);

/** Waits for the job to end, so that its last events bring nothing back and the next job is not refused. */
export async function cancelTranscription(episodeId: string) {
  await api.cancelJob(episodeId);
  await Promise.race([runs.get(episodeId), new Promise((resolve) => setTimeout(resolve, cancellationPatienceMs))]);
  clearTranscription(episodeId);
}
