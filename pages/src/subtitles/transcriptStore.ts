import { createStore, useStore } from "zustand";
import type { AsrStage } from "../bridge/events";
import type { Segment, Transcript } from "../bridge/records";

export interface Transcription {
  stage: AsrStage;
  progress: number;
  /** The segments recognised so far. */
  live: Segment[];
  message?: string;
}

/** The Chinese text of each segment: null while there is none, empty for a line without words. */
export type TranslatedLines = (string | null)[];

export interface Translation {
  items: TranslatedLines;
  running: boolean;
  /** How many segments the last run gave up. */
  failed: number;
  /** "google" or "llm"; the program adds "youtube" and "shared". */
  engine?: string;
  error?: string;
}

interface Entries {
  transcripts: Transcript;
  officialChecked: "searching" | "found" | "none" | "error";
  officialError: string;
  asr: Transcription;
  translations: Translation;
}

/** Every map is keyed by episode id. */
type Maps = { [Name in keyof Entries]: Partial<Record<string, Entries[Name]>> };

export const transcriptStore = createStore<Maps>(() => ({
  transcripts: {},
  officialChecked: {},
  officialError: {},
  asr: {},
  translations: {},
}));

export const entryOf = <Name extends keyof Entries>(name: Name, episodeId: string): Entries[Name] | undefined =>
  transcriptStore.getState()[name][episodeId];

export const useEntry = <Name extends keyof Entries>(name: Name, episodeId: string): Entries[Name] | undefined =>
  useStore(transcriptStore, (maps) => maps[name][episodeId]);

export function setEntry<Name extends keyof Entries>(name: Name, episodeId: string, entry: Entries[Name] | undefined) {
  transcriptStore.setState((maps) => ({ [name]: { ...maps[name], [episodeId]: entry } }));
}

/** A translation is aligned with the segments that it was made from, so it goes when they do. */
export function showTranscript(episodeId: string, transcript: Transcript) {
  setEntry("translations", episodeId, undefined);
  setEntry("transcripts", episodeId, transcript);
}
