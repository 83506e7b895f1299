import type { Segment } from "../../bridge/records";
import type { ProviderEntry } from "../../state/providers";
import { parseTranslations, repairPunctuation } from "./answers";
import { askForJson } from "./askForJson";
import type { Batch, Lines } from "./batches";
import type { EpisodeContextBlob, Speaker } from "./glossary";
import { polishingInstruction, translationInstruction } from "./instructions";
import { limitsFor } from "./limits";

interface Options {
  title: string;
  show: string | null;
  context?: EpisodeContextBlob;
  signal: AbortSignal;
  polish: boolean;
}

/** The lines of the batch that a language model translated readably; at least one. */
export async function translateBatch(
  provider: ProviderEntry,
  segments: Segment[],
  batch: Batch,
  options: Options,
): Promise<Lines> {
  const { signal } = options;
  const textOf = (id: number) => segments[id]?.text ?? "";
  const { contextBefore, contextAfter } = surroundings(provider, segments, batch);

  async function ask(instruction: string, material: object, ids: number[]) {
    const system = `${instruction}\n\n${episodeHeader(options)}`;
    const question = { system, material, maxTokens: 8000, signal };
    return parseTranslations(await askForJson(provider, question), ids);
  }

  function translate(ids: number[]) {
    const lines = ids.map((id) => ({ id, text: textOf(id) }));
    const material = { contextBefore, lines, contextAfter };
    return ask(translationInstruction, material, ids);
  }

  function polish(drafts: Lines) {
    const ids = batch.filter((id) => drafts.has(id));
    const lines = ids.map((id) => ({ id, original: textOf(id), draft: drafts.get(id) }));
    return ask(polishingInstruction, { lines }, ids);
  }

  /** A further request can only add to what is finished, so its failure costs nothing. */
  function keepFinished(error: unknown): Lines {
    if (signal.aborted) throw error;
    return new Map();
  }

  const lines = await translate(batch);
  if (lines.size === 0) throw new Error("译文不完整");

  const missing = batch.filter((id) => !lines.has(id));
  if (missing.length > 0) for (const [id, text] of await translate(missing).catch(keepFinished)) lines.set(id, text);

  for (const [id, text] of lines) lines.set(id, repairPunctuation(textOf(id), text));

  if (options.polish) for (const [id, text] of await polish(lines).catch(keepFinished)) if (text) lines.set(id, text);
  return lines;
}

function surroundings(provider: ProviderEntry, segments: Segment[], batch: Batch) {
  const { before, after } = limitsFor(provider);
  const start = Math.min(...batch);
  const end = Math.max(...batch) + 1;
  const textBetween = (from: number, to: number) =>
    segments
      .slice(Math.max(0, from), to)
      .map(({ text }) => text)
      .join(" ");
  return { contextBefore: textBetween(start - before, start), contextAfter: textBetween(end, end + after) };
}

function episodeHeader({ title, show, context }: Options): string {
  const { summary, speakers = [], terms = [] } = context ?? {};
  return [
    `EPISODE: ${show ? `${show} — ` : ""}${title}`,
    summary && `SUMMARY: ${summary}`,
    speakers.length > 0 && `SPEAKERS: ${speakers.map(introduce).join("; ")}`,
    terms.length > 0 && "GLOSSARY:",
    ...terms.map(({ src, zh }) => `${src} → ${zh}`),
  ]
    .filter(Boolean)
    .join("\n");
}

const introduce = ({ name, zh, role }: Speaker) =>
  `${name}${zh && zh !== name ? ` → ${zh}` : ""}${role ? ` (${role})` : ""}`;
