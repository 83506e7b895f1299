import type {
  AgentKind,
  AgentLogin,
  AgentModel,
  AsrModelInfo,
  CaptionTrackInfo,
  ChatRequest,
  CloudAsr,
  DeepReadDetail,
  DownloadInfo,
  Episode,
  ListenRow,
  LocalAgentInfo,
  ModelElsewhere,
  PodcastSearchResult,
  Provider,
  RefreshSummary,
  SearchHit,
  Show,
  ShowPage,
  StorageInfo,
  StreamInfo,
  StreamMode,
  SubscribeResult,
  Transcript,
  UiReadyInfo,
  YoutubeChannel,
} from "./records";
import { shell } from "./shell";

const invoke = <Answer = null>(command: string, args: object = {}) => shell().invoke<Answer>(command, args);

const anything = () => true;
const isText = (item: unknown) => typeof item === "string";

/** For a command that answers a list. Any other answer fails as the call would, so that each caller's fallback holds. */
async function invokeList<Item>(command: string, args: object = {}, isItem: (item: unknown) => boolean = anything) {
  const answer = await invoke<unknown>(command, args);
  if (!Array.isArray(answer) || !answer.every(isItem)) throw new Error("程序的回答格式不对");
  return answer as Item[];
}

/** The program's commands, a method each. No other file spells a command's name or its argument keys. */
export const api = {
  // Library
  addSubscription: (input: string) => invoke<SubscribeResult>("add_subscription", { input }),
  refreshShow: (id: string) => invoke<Show>("refresh_show", { id }),
  refreshAll: () => invoke<RefreshSummary>("refresh_all"),
  listShows: () => invokeList<Show>("list_shows"),
  listEpisodes: (showId?: string, limit?: number) => invokeList<Episode>("list_episodes", { showId, limit }),
  recentEpisodes: () => invokeList<Episode>("recent_episodes"),
  getEpisode: (id: string) => invoke<Episode | null>("get_episode", { id }),
  removeShow: (id: string) => invoke("remove_show", { id }),
  setProgress: (id: string, seconds: number) => invoke("set_progress", { id, seconds }),
  noteProgress: (id: string, seconds: number) => invoke("note_progress", { id, seconds }),
  searchShow: (showId: string, query: string) => invokeList<SearchHit>("search_show", { showId, query }),
  searchPodcasts: (term: string, country: string) =>
    invokeList<PodcastSearchResult>("search_podcasts", { term, country }),
  logListen: (episodeId: string, showId: string, seconds: number, translated: boolean) =>
    invoke("log_listen", { episodeId, showId, seconds, translated }),
  listeningStats: (since: string) => invokeList<ListenRow>("listening_stats", { since }),
  previewShow: (input: string) => invoke<ShowPage>("preview_show", { input }),
  cachedShow: (input: string) => invoke<ShowPage | null>("cached_show", { input }),
  brenikDetail: (episodeId: string) => invoke<DeepReadDetail>("brenik_detail", { episodeId }),
  fullNotes: (episodeId: string) => invoke<string | null>("full_notes", { episodeId }),
  exportOpml: () => invoke<string>("export_opml"),

  // Jobs, settings and keys
  cancelJob: (id: string) => invoke("cancel_job", { id }),
  getBlob: (episodeId: string, kind: string) => invoke<string | null>("get_blob", { episodeId, kind }),
  setBlob: (episodeId: string, kind: string, data: string) => invoke("set_blob", { episodeId, kind, data }),
  getSettings: () => invoke<object | null>("get_settings"),
  setSettings: (settings: object) => invoke("set_settings", { settings }),
  /** Where the program kept stored settings that it could not read; it answers the file once, and then null. */
  unreadableSettings: () => invoke<string | null>("unreadable_settings"),
  setApiKey: (provider: string, key: string) => invoke("set_api_key", { provider, key }),
  hasApiKey: (provider: string) => invoke<boolean>("has_api_key", { provider }),
  saveImage: (name: string, base64: string) => invoke<string>("save_image", { name, base64 }),
  setMenuLabels: (labels: string[]) => invoke("set_menu_labels", { labels }),

  // Media
  downloadEpisode: (episodeId: string) => invoke<DownloadInfo>("download_episode", { episodeId }),
  listDownloads: () => invokeList<DownloadInfo>("list_downloads"),
  deleteDownload: (episodeId: string) => invoke("delete_download", { episodeId }),
  clearDownloads: () => invoke("clear_downloads"),
  storageInfo: () => invoke<StorageInfo>("storage_info"),
  openDataFolder: (kind: "downloads" | "models" | "data") => invoke("open_data_folder", { kind }),
  revealDownload: (episodeId: string) => invoke("reveal_download", { episodeId }),
  clearTemp: () => invoke("clear_temp"),
  youtubeStream: (videoId: string, mode: StreamMode, fresh = false) =>
    invoke<StreamInfo>("youtube_stream", { videoId, mode, fresh }),
  prepareYoutube: () => invoke("prepare_youtube"),
  youtubeTracks: (episodeId: string) => invokeList<CaptionTrackInfo>("youtube_tracks", { episodeId }),
  pickYoutubeTrack: (episodeId: string, language: string, auto: boolean) =>
    invoke<Transcript>("use_youtube_track", { episodeId, language, auto }),
  youtubeSubscriptions: (browser: string) => invokeList<YoutubeChannel>("youtube_subscriptions", { browser }),
  openPrivacySettings: () => invoke("open_privacy_settings"),

  // Speech
  transcribe: (episodeId: string, model: string, language: string, cloud: CloudAsr | null = null) =>
    invoke<Transcript>("transcribe", { episodeId, model, language, cloud }),
  asrModels: () => invokeList<AsrModelInfo>("asr_models"),
  downloadModel: (id: string, mirrorFirst: boolean) => invoke("download_model", { id, mirrorFirst }),
  deleteModel: (id: string) => invoke("delete_model", { id }),
  asrElsewhere: () => invokeList<ModelElsewhere>("asr_elsewhere"),
  rescanModels: () => invoke("rescan_models"),
  ttsSpeak: (text: string, voice: string, resource: string) => invoke<string>("tts_speak", { text, voice, resource }),

  // Transcripts, translation and sharing
  loadTranscript: (episodeId: string) => invoke<Transcript | null>("load_transcript", { episodeId }),
  fetchOfficialTranscript: (episodeId: string) => invoke<Transcript | null>("fetch_official_transcript", { episodeId }),
  translateTexts: (texts: string[], target = "zh-CN") =>
    invokeList<string>("translate_texts", { texts, target }, isText),
  sharedTranscript: (episodeId: string) => invoke<Transcript | null>("shared_transcript", { episodeId }),
  sharedExists: (episodeIds: string[]) => invokeList<string>("shared_exists", { episodeIds }, isText),
  shareTranslation: (episodeId: string, engine: string, model: string) =>
    invoke<string>("share_translation", { episodeId, engine, model }),
  sharedGuide: (episodeId: string) => invoke<string | null>("shared_guide", { episodeId }),
  shareGuide: (episodeId: string, text: string, model: string) =>
    invoke<string>("share_guide", { episodeId, text, model }),

  // Language models and local agents
  /** Views call `llmRequest`, which adds streaming and stopping. */
  llmChat: (request: ChatRequest) => invoke<string>("llm_chat", request),
  listModels: (provider: Provider) => invokeList<string>("list_models", { provider }, isText),
  localAgents: () => invokeList<LocalAgentInfo>("local_agents"),
  probeAgent: (kind: AgentKind) => invoke<AgentLogin>("probe_agent", { kind }),
  agentModels: (kind: AgentKind) => invokeList<AgentModel>("agent_models", { kind }),
  warmAgent: (kind: AgentKind) => invoke("warm_agent", { kind }),

  // Page delivery
  uiReady: () => invoke<UiReadyInfo>("ui_ready"),
  uiCheck: () => invoke<string>("ui_check"),
  refreshConfig: () => invoke("refresh_config"),
};
