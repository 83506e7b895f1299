import { createStore, useStore } from "zustand";
import { api } from "../../bridge/api";
import { errorMessage, errorText, ignore } from "../../bridge/errors";
import type { Episode } from "../../bridge/records";
import { entryOf } from "../../subtitles/transcriptStore";
import { joinFacts } from "../../ui/format";
import { chatPreconditions, episodeRequest, SetupError } from "../episodeRequest";
import { guideRequest } from "./guideRequest";

export interface Guide {
  summary: string | null;
  /** It came from the sharing service. */
  shared: boolean;
  /** The text so far; null unless a guide is being written. */
  streaming: string | null;
  error: string | null;
  needsSetup: boolean;
  /** The sharing service is being asked. */
  checking: boolean;
}

const noGuide: Guide = {
  summary: null,
  shared: false,
  streaming: null,
  error: null,
  needsSetup: false,
  checking: false,
};

/** By episode id. It outlives the tab, so that a guide goes on being written while the user looks elsewhere. */
const guideStore = createStore<Record<string, Guide>>(() => ({}));

/** Each episode's latest look-up. Another one, or a guide being written, overtakes it. */
const lookUps = new Map<string, symbol>();

export const guideOf = (episodeId: string) => guideStore.getState()[episodeId] ?? noGuide;

/** Undefined until the stored guide has been looked for. */
export const useGuide = (episodeId: string) => useStore(guideStore, (all) => all[episodeId]);

function update(episodeId: string, change: Partial<Guide>) {
  guideStore.setState({ [episodeId]: { ...guideOf(episodeId), ...change } });
}

/** Shows the stored guide, or else one that somebody has shared. */
export async function loadGuide(episodeId: string) {
  if (guideOf(episodeId).streaming !== null) return;
  const lookUp = Symbol();
  lookUps.set(episodeId, lookUp);
  const overtaken = () => lookUps.get(episodeId) !== lookUp;

  const [stored, origin] = await Promise.all(
    ["summary", "summary-from"].map((kind) => api.getBlob(episodeId, kind).catch(ignore)),
  );
  if (overtaken()) return;
  update(episodeId, { summary: stored || null, shared: origin === "shared", checking: !stored });
  if (stored) return;

  const shared = await api.sharedGuide(episodeId).catch(ignore);
  if (!overtaken()) update(episodeId, { summary: shared || null, shared: Boolean(shared), checking: false });
}

export async function generateGuide(episode: Episode) {
  const { id } = episode;
  if (guideOf(id).streaming !== null) return;
  lookUps.delete(id);
  update(id, { streaming: "", error: null, needsSetup: false, checking: false });
  try {
    const provider = await chatPreconditions(episode);
    const length = entryOf("transcripts", id)?.segments.at(-1)?.end || episode.duration;
    const summary = await episodeRequest({
      episode,
      provider,
      history: [{ role: "user", content: guideRequest(length) }],
      onDelta: (streaming) => update(id, { streaming }),
    });
    update(id, { summary, shared: false });
    await api.setBlob(id, "summary", summary);
    api.shareGuide(id, summary, joinFacts(provider.name, provider.model)).catch(ignore);
  } catch (error) {
    update(id, {
      error: errorMessage(error),
      needsSetup: error instanceof SetupError || /设置|API Key/.test(errorText(error)),
    });
  }
  update(id, { streaming: null });
}
