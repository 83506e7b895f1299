import { ignore } from "../../bridge/errors";
import { asList, asRecord, isRecord, readJsonBlob, writeJsonBlob } from "../../state/storage";

export interface Speaker {
  name: string;
  zh: string;
  role: string;
}

export interface Term {
  src: string;
  zh: string;
  /** Entered by the user, so no preparation replaces it. */
  user?: boolean;
}

/** What keeps names and terms the same from batch to batch. The program's transcription reads the terms too. */
export interface EpisodeContextBlob {
  summary: string;
  speakers: Speaker[];
  terms: Term[];
  /** What it was prepared from. */
  basis?: string;
}

const asText = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/** What is usable of a stored context or of a model's answer. */
export function asContext(value: unknown): EpisodeContextBlob {
  const { summary, speakers, terms, basis } = asRecord(value);
  return {
    summary: asText(summary),
    speakers: asList(speakers)
      .map(asRecord)
      .map(({ name, zh, role }) => ({ name: asText(name), zh: asText(zh), role: asText(role) }))
      .filter(({ name }) => name),
    terms: asList(terms)
      .map(asRecord)
      .map(({ src, zh, user }) => ({ src: asText(src), zh: asText(zh), user: user === true || undefined }))
      .filter(({ src, zh }) => src && zh),
    basis: typeof basis === "string" ? basis : undefined,
  };
}

export async function readContext(episodeId: string) {
  const stored = await readJsonBlob(episodeId, "ctx").catch(ignore);
  return isRecord(stored) ? asContext(stored) : undefined;
}

export const writeContext = (episodeId: string, context: EpisodeContextBlob) =>
  writeJsonBlob(episodeId, "ctx", context);

/** Stores the terms as the user's own, leaving out those with an empty side. */
export async function saveUserTerms(episodeId: string, terms: Term[]) {
  const stored = await readContext(episodeId);
  const own = terms.map((term) => ({ ...term, user: true }));
  await writeContext(episodeId, asContext({ ...stored, terms: own }));
}
