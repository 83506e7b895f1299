import type { Transcript } from "../../bridge/records";
import { showTranscript } from "../transcriptStore";

// Translated lines are stored by their place in the transcript. A run that outlived its transcript would store them
// beside the wrong segments, so an episode is either being translated or getting a new transcript, never both.

interface Run {
  controller: AbortController;
  ended: Promise<unknown>;
}

const runs = new Map<string, Run>();
const replacements = new Set<{ episodeId: string }>();

export const isBeingReplaced = (episodeId: string) => [...replacements].some((each) => each.episodeId === episodeId);

/** Does nothing while the episode has a run already or is getting a new transcript. */
export async function runAlone(episodeId: string, work: (controller: AbortController) => Promise<void>) {
  if (runs.has(episodeId) || isBeingReplaced(episodeId)) return;
  const controller = new AbortController();
  const run = work(controller).finally(() => runs.delete(episodeId));
  runs.set(episodeId, { controller, ended: Promise.allSettled([run]) });
  await run;
}

/** Resolves once the run has stored what it finished. */
export async function stopTranslation(episodeId: string) {
  const run = runs.get(episodeId);
  run?.controller.abort();
  await run?.ended;
}

/** Shows the transcript that `produce` has the program store in place of the present one. */
export async function replaceTranscript(episodeId: string, produce: () => Promise<Transcript>) {
  const replacement = { episodeId };
  replacements.add(replacement);
  let transcript: Transcript;
  try {
    await stopTranslation(episodeId);
    transcript = await produce();
  } finally {
    replacements.delete(replacement);
  }
  showTranscript(episodeId, transcript);
}
