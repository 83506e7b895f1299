// The records that cross the bridge. Instants are milliseconds since the epoch; durations and positions are seconds.

type ShowKind = "podcast" | "youtube" | "xiaoyuzhou" | "brenik" | "single";

export interface Show {
  id: string;
  kind: ShowKind;
  title: string;
  author: string | null;
  cover: string | null;
  feedUrl: string;
  link: string | null;
  description: string | null;
  updatedAt: number;
  unplayed: number;
}

export interface Episode {
  id: string;
  showId: string;
  guid: string;
  title: string;
  published: number | null;
  duration: number | null;
  audioUrl: string | null;
  videoId: string | null;
  link: string | null;
  cover: string | null;
  /** Null in every list; only `getEpisode` carries the notes. */
  notes: string | null;
  transcriptUrl: string | null;
  transcriptType: string | null;
  progress: number;
  hasTranscript: boolean;
  showTitle: string | null;
  deep: boolean;
}

export interface ShowPage {
  show: Show;
  episodes: Episode[];
  fetchedAt: number;
}

export interface SubscribeResult {
  show: Show | null;
  episode: Episode | null;
}

export interface RefreshSummary {
  shows: number;
  newEpisodes: number;
  skipped: boolean;
}

export interface PodcastSearchResult {
  title: string;
  author: string;
  cover: string | null;
  feedUrl: string;
  genre: string | null;
  episodes: number | null;
}

export interface SearchHit {
  episode: Episode;
  field: "title" | "notes" | "transcript" | "zh";
  snippet: string;
  time: number | null;
}

export interface ListenRow {
  day: string;
  hour: number;
  episodeId: string;
  showId: string;
  seconds: number;
  translated: boolean;
  showTitle: string;
  kind: ShowKind | "";
  cover: string;
  episodeTitle: string;
  video: boolean;
  duration: number;
  progress: number;
  published: number;
}

export interface DeepReadDetail {
  audio: string | null;
  deepRead: string | null;
  transcript: string | null;
}

export interface DownloadInfo {
  episodeId: string;
  path: string;
  bytes: number;
  savedAt: number;
}

export interface StorageInfo {
  downloads: number;
  models: number;
  library: number;
  temp: number;
}

export type StreamMode = "native-hls" | "proxy-hls" | "mp4";

export interface StreamInfo {
  url: string;
  kind: "hls" | "mp4";
}

export interface CaptionTrackInfo {
  language: string;
  auto: boolean;
}

export interface YoutubeChannel {
  id: string;
  title: string;
  thumbnail: string | null;
}

export interface Segment {
  start: number;
  end: number;
  text: string;
}

export interface Transcript {
  episodeId: string;
  source: string;
  language: string;
  segments: Segment[];
}

export interface CloudAsr {
  id: string;
  protocol: "doubao" | "deepseek" | "openai";
  baseUrl: string;
  model: string;
  chunkSecs: number;
  needsKey: boolean;
}

export interface AsrModelInfo {
  id: string;
  name: string;
  sizeMb: number;
  note: string;
  installed: boolean;
  /** The other program in whose folder the model was found. */
  from: string | null;
}

export interface ModelElsewhere {
  app: string;
  format: string;
}

export interface Provider {
  id: string;
  protocol: "openai" | "anthropic" | "cli";
  baseUrl: string;
  model: string;
}

export interface Message {
  role: "user" | "assistant";
  content: string;
}

export interface ChatRequest {
  requestId: string;
  provider: Provider;
  system: string;
  messages: Message[];
  maxTokens?: number;
  jsonMode?: boolean;
}

export type AgentKind = "claude" | "codex" | "antigravity" | "gemini" | "qwen" | "kimi" | "opencode";

export type AgentLogin = "ready" | "needsLogin" | "unknown";

export interface LocalAgentInfo {
  kind: AgentKind;
  path: string;
  version: string;
  login: AgentLogin;
}

export interface AgentModel {
  id: string;
  name: string;
}

export interface UiReadyInfo {
  shell: string;
  build: number | null;
  makerServices: boolean;
}
