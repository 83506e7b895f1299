import { useEffect } from "react";
import type { Episode } from "../bridge/records";
import { useSetting } from "../state/appStore";
import { discoverTranscript } from "./discovery";
import { useEntry } from "./transcriptStore";
import { startAutoTranslation } from "./translation/translateEpisode";

/** Finds the transcript of an opened episode, and has it translated whenever it or the display mode changes. */
export function useTranscriptUpkeep(episode: Episode) {
  const transcript = useEntry("transcripts", episode.id);
  const mode = useSetting("subtitleMode");

  useEffect(() => {
    discoverTranscript(episode);
  }, [episode]);

  useEffect(() => {
    if (transcript && mode !== "original") startAutoTranslation(episode);
  }, [episode, transcript, mode]);
}
