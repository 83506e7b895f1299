import { api } from "../bridge/api";
import { errorText, ignore } from "../bridge/errors";
import type { Episode, Transcript } from "../bridge/records";
import { isMarkedChinese } from "./transcriptLanguage";
import { entryOf, setEntry, showTranscript } from "./transcriptStore";
import { isBeingReplaced } from "./translation/runs";

const underWay = new Set<string>();

/** Shows the best transcript that takes no work: the stored one, the published one, or one that somebody shared. */
export async function discoverTranscript(episode: Episode) {
  const { id } = episode;
  if (entryOf("transcripts", id) || underWay.has(id) || isBeingReplaced(id)) return;
  underWay.add(id);
  try {
    const transcript = await findTranscript(episode);
    if (transcript) showTranscript(id, transcript);
    setEntry("officialChecked", id, transcript ? "found" : "none");
  } catch (error) {
    setEntry("officialError", id, errorText(error));
    setEntry("officialChecked", id, "error");
  } finally {
    underWay.delete(id);
  }
}

async function findTranscript(episode: Episode): Promise<Transcript | null> {
  const { id } = episode;
  const stored = await api.loadTranscript(id);
  if (stored && !(await deservesSecondLook(episode, stored))) return stored;

  setEntry("officialChecked", id, "searching");
  const shared = () => api.sharedTranscript(id).catch(() => null);
  if (!mayHavePublishedTranscript(episode)) return stored ?? shared();
  try {
    const published = await api.fetchOfficialTranscript(id);
    if (stored && published && !isMarkedChinese(published)) await api.setBlob(id, "track-picked", "auto").catch(ignore);
    return published ?? stored ?? (await shared());
  } catch (error) {
    const fallback = stored ?? (await shared());
    if (!fallback) throw error;
    return fallback;
  }
}

const mayHavePublishedTranscript = (episode: Episode) =>
  Boolean(episode.videoId || episode.transcriptUrl) || episode.transcriptType === "brenik";

/** Captions in another language than a video's Chinese title are likely the wrong track, unless that was settled. */
async function deservesSecondLook({ id, title }: Episode, stored: Transcript) {
  const hasChineseTitle = /[\u4e00-\u9fff].*[\u4e00-\u9fff]/s.test(title) && !/[\u3040-\u30ff]/.test(title);
  return (
    stored.source.startsWith("youtube") &&
    hasChineseTitle &&
    !isMarkedChinese(stored) &&
    !(await api.getBlob(id, "track-picked"))
  );
}
