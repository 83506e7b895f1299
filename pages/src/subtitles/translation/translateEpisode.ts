import { api } from "../../bridge/api";
import { errorText, ignore } from "../../bridge/errors";
import type { Episode, Transcript } from "../../bridge/records";
import { appStore, currentSettings } from "../../state/appStore";
import { canUseModel } from "../../state/canUseModel";
import { providerFor } from "../../state/settings";
import { needsTranslation } from "../transcriptLanguage";
import { entryOf } from "../transcriptStore";
import { modelEngine, webEngine } from "./engines";
import { replaceTranscript, runAlone, stopTranslation } from "./runs";
import { schedule } from "./scheduler";
import { loadTranslationState, TranslationRecord } from "./translationState";

/** Translations that were made elsewhere: they are completed, but neither replaced unasked nor shared. */
const adoptedEngines = ["youtube", "shared"];

/** Translates the lines that lack a translation. With a forced engine it translates every line anew. */
export const translateEpisode = (episode: Episode, transcript: Transcript, forced?: "llm" | "google") =>
  runAlone(episode.id, async (controller) => {
    const { id } = episode;
    const { segments } = transcript;
    const { signal } = controller;
    const wantsModel = forced ? forced === "llm" : await canUseModel("translate");
    const provider = wantsModel ? providerFor(currentSettings(), "translate") : undefined;
    const chosen = provider ? "llm" : "google";

    if (entryOf("transcripts", id) !== transcript) return;
    await loadTranslationState(id, segments.length);
    const record = new TranslationRecord(id, transcript);
    const before = record.state;
    if (!before || signal.aborted) return;

    const adopted = !forced && adoptedEngines.includes(before.engine ?? "");
    const engine = adopted ? before.engine : chosen;
    // Two engines' translations are never mixed.
    const resumes = !forced && (before.engine ?? engine) === engine;
    const items = resumes ? before.items : segments.map(() => null);
    record.update({ items, engine, running: true, failed: 0, error: undefined });

    try {
      const { failed, lastError } = await schedule({
        ...(provider ? await modelEngine(episode, transcript, provider, signal) : webEngine(transcript)),
        segments,
        items,
        controller,
        position: () => playingPosition(id),
        onLines: (lines) => record.merge(lines),
      });
      await record.write();
      const unfinished = failed > 0 || signal.aborted;
      record.update({ failed, error: unfinished ? lastError : undefined });
    } finally {
      record.update({ running: false });
    }

    const complete = record.state?.items.includes(null) === false;
    if (complete && !adopted && !signal.aborted) api.shareTranslation(id, chosen, provider?.model ?? "").catch(ignore);
  });

function playingPosition(episodeId: string) {
  const { current, time } = appStore.getState();
  return current?.id === episodeId ? time : 0;
}

export async function retranslateWithModel(episode: Episode, transcript: Transcript) {
  await stopTranslation(episode.id);
  await translateEpisode(episode, transcript, "llm");
}

/** Translates unasked, but leaves a translation that ended in an error for the user to retry. */
export async function startAutoTranslation(episode: Episode) {
  const transcript = entryOf("transcripts", episode.id);
  if (!transcript || !needsTranslation(transcript)) return;
  if (currentSettings().subtitleMode === "original") return;
  const record = new TranslationRecord(episode.id, transcript);
  try {
    await loadTranslationState(episode.id, transcript.segments.length);
    const { state } = record;
    if (state?.items.includes(null) && !state.error) await translateEpisode(episode, transcript);
  } catch (error) {
    record.update({ error: errorText(error) });
  }
}

export async function useCaptionTrack(episode: Episode, language: string, auto: boolean) {
  await replaceTranscript(episode.id, () => api.pickYoutubeTrack(episode.id, language, auto));
  startAutoTranslation(episode);
}
