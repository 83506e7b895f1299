import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import type { Episode, Provider, Segment, Transcript } from "../../bridge/records";
import { currentSettings } from "../../state/appStore";
import { truncate } from "../../ui/text";
import { extractJson } from "./answers";
import { askForJson } from "./askForJson";
import { asContext, type EpisodeContextBlob, readContext, type Term, writeContext } from "./glossary";
import { preparationInstruction } from "./instructions";

/** The stored context while it still fits, else one that the model prepares. It never fails: a glossary is only a help. */
export async function episodeContext(
  episode: Episode,
  { segments }: Transcript,
  provider: Provider,
  signal: AbortSignal,
): Promise<EpisodeContextBlob | undefined> {
  const { id, title, showTitle } = episode;
  const notes = await notesOf(episode);
  const basis = [provider.model, title, notes.length, segments.length].join("|");
  const stored = await readContext(id);
  if (stored?.basis === basis) return stored;

  try {
    const answer = await askForJson(provider, {
      system: preparationInstruction,
      material: { title, show: showTitle ?? "", notes: cleanNotes(notes), transcriptStart: transcriptStart(segments) },
      maxTokens: 6000,
      signal,
    });
    const { summary, speakers, terms } = asContext(extractJson(answer));
    if (!summary && terms.length === 0) return stored;
    // Read again, because the user may have saved terms while the model was answering.
    const latest = await readContext(id);
    const context = {
      summary: truncate(summary, 400),
      speakers: speakers.slice(0, 8),
      terms: mergeTerms(latest?.terms ?? [], terms.slice(0, 20)),
      basis,
    };
    await writeContext(id, context);
    return context;
  } catch {
    return stored;
  }
}

async function notesOf({ id, notes }: Episode) {
  const full = currentSettings().useShowNotes ? await api.fullNotes(id).catch(ignore) : null;
  return full ?? notes ?? "";
}

function cleanNotes(notes: string) {
  const text = notes
    .replace(/<[^>]*>/g, " ")
    .replace(/https?:\/\/\S+/g, "")
    .replace(/[ \t]+/g, " ")
    .replace(/\n\s*\n/g, "\n");
  return truncate(text.trim(), 3000);
}

function transcriptStart(segments: Segment[]) {
  let start = "";
  for (const { text } of segments.slice(0, 150)) {
    const longer = `${start}${text}\n`;
    if (longer.length > 6000) break;
    start = longer;
  }
  return start;
}

/** The limit keeps out prepared terms only: what the user entered is never dropped. */
function mergeTerms(stored: Term[], prepared: Term[]): Term[] {
  const own = stored.filter(({ user }) => user);
  const taken = new Set(own.map(({ src }) => src.toLowerCase()));
  const others = prepared.filter(({ src }) => !taken.has(src.toLowerCase())).map(({ src, zh }) => ({ src, zh }));
  return [...own, ...others].slice(0, Math.max(30, own.length));
}
