import type { Episode, Show } from "../bridge/records";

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
