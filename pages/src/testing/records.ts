import type { Episode, Show, Transcript } from "../bridge/records";

export const anEpisode = (details: Partial<Episode> = {}): Episode => ({
  id: "episode",
  showId: "show",
  guid: "guid",
  title: "An episode",
  published: 1_700_000_000_000,
  duration: 3600,
  audioUrl: "https://podcast.example/episode.mp3",
  videoId: null,
  link: null,
  cover: null,
  notes: null,
  transcriptUrl: null,
  transcriptType: null,
  progress: 0,
  hasTranscript: false,
  showTitle: "A show",
  deep: false,
  ...details,
});

export const aShow = (details: Partial<Show> = {}): Show => ({
  id: "show",
  kind: "podcast",
  title: "A show",
  author: null,
  cover: null,
  feedUrl: "https://podcast.example/feed.xml",
  link: null,
  description: null,
  updatedAt: 0,
  unplayed: 0,
  ...details,
});

/** Lines of five seconds each: the given texts, or that many numbered ones. */
export const aTranscript = (lines: number | string[], details: Partial<Transcript> = {}): Transcript => ({
  episodeId: "episode",
  source: "rss",
  language: "en",
  segments: (Array.isArray(lines) ? lines : Array.from({ length: lines }, (_, index) => `line ${index}`)).map(
    (text, index) => ({ start: index * 5, end: index * 5 + 5, text }),
  ),
  ...details,
});
