import type { Episode } from "../../bridge/records";
import { GenerationCard } from "../transcription/GenerationCard";
import { useEntry } from "../transcriptStore";
import { TranscriptView } from "./TranscriptView";

export function SubtitlePane({ episode }: { episode: Episode }) {
  const transcript = useEntry("transcripts", episode.id);
  return transcript ? (
    <TranscriptView episode={episode} transcript={transcript} />
  ) : (
    <GenerationCard episode={episode} />
  );
}
