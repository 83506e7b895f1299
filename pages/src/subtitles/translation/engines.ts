import { api } from "../../bridge/api";
import type { Episode, Transcript } from "../../bridge/records";
import { currentSettings } from "../../state/appStore";
import type { ProviderEntry } from "../../state/providers";
import { episodeContext } from "./episodeContext";
import { readContext } from "./glossary";
import { limitsFor } from "./limits";
import type { Job } from "./scheduler";
import { translateBatch } from "./translateBatch";

type Engine = Pick<Job, "limits" | "preparation" | "translate">;

export function webEngine({ segments }: Transcript): Engine {
  return {
    limits: limitsFor(),
    async translate(batch) {
      const texts = batch.map((index) => segments[index]?.text ?? "");
      const answers = await api.translateTexts(texts);
      return new Map(batch.map((index, at) => [index, answers[at] ?? ""]));
    },
  };
}

export async function modelEngine(
  episode: Episode,
  transcript: Transcript,
  provider: ProviderEntry,
  signal: AbortSignal,
): Promise<Engine> {
  const polish = currentSettings().translateQuality === "best";
  // The first batch does not wait for the preparation, but it must honour the terms that the user has entered.
  let context = await readContext(episode.id);
  return {
    limits: limitsFor(provider),
    preparation: episodeContext(episode, transcript, provider, signal).then((prepared) => {
      context = prepared;
    }),
    translate: (batch) =>
      translateBatch(provider, transcript.segments, batch, {
        title: episode.title,
        show: episode.showTitle,
        context,
        signal,
        polish,
      }),
  };
}
