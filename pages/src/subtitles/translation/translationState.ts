import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import type { Transcript } from "../../bridge/records";
import { asList, readJsonBlob, writeJsonBlob } from "../../state/storage";
import { entryOf, setEntry, type Translation } from "../transcriptStore";
import type { Lines } from "./batches";

const writeDelayMs = 800;

/** Reads the stored translation of the shown transcript, once. */
export async function loadTranslationState(episodeId: string, count: number) {
  if (entryOf("translations", episodeId)) return;
  const transcript = entryOf("transcripts", episodeId);
  const [stored, engine] = await Promise.all([
    readJsonBlob(episodeId, "zh").then(asList),
    api.getBlob(episodeId, "zh-engine"),
  ]);
  const overtaken = entryOf("translations", episodeId) || entryOf("transcripts", episodeId) !== transcript;
  if (overtaken) return;
  setEntry("translations", episodeId, {
    items: Array.from({ length: count }, (_, index) => {
      const item = stored[index];
      return typeof item === "string" ? item : null;
    }),
    running: false,
    failed: 0,
    engine: engine || undefined,
  });
}

/** The translation of one transcript. Once the episode has another, it reads as absent and takes no changes. */
export class TranslationRecord {
  private pendingWrite?: ReturnType<typeof setTimeout>;

  constructor(
    private readonly episodeId: string,
    private readonly transcript: Transcript,
  ) {}

  get state(): Translation | undefined {
    return entryOf("transcripts", this.episodeId) === this.transcript
      ? entryOf("translations", this.episodeId)
      : undefined;
  }

  update(changes: Partial<Translation>) {
    const { state } = this;
    if (state) setEntry("translations", this.episodeId, { ...state, ...changes });
  }

  merge(lines: Lines) {
    const items = this.state?.items ?? [];
    this.update({ items: items.map((item, at) => lines.get(at) ?? item) });
    clearTimeout(this.pendingWrite);
    // The run's last write holds these lines too, and reports its failure.
    this.pendingWrite = setTimeout(() => this.write().catch(ignore), writeDelayMs);
  }

  /** The lines go with their engine's name, so that neither is ever found beside another's. */
  async write() {
    clearTimeout(this.pendingWrite);
    const { state, episodeId } = this;
    if (!state) return;
    await Promise.all([
      writeJsonBlob(episodeId, "zh", state.items),
      api.setBlob(episodeId, "zh-engine", state.engine ?? ""),
    ]);
  }
}
