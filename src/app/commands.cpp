#include "app/commands.h"

#include "app/command_binder.h"
#include "app/desktop_commands.h"
#include "app/services.h"
#include "assistant/agents/agent_models.h"
#include "assistant/agents/discovery.h"
#include "assistant/chat.h"
#include "assistant/provider_models.h"
#include "core/api_keys.h"
#include "core/posters.h"
#include "core/settings.h"
#include "delivery/bundle_check.h"
#include "delivery/remote_config.h"
#include "library/deep_read_detail.h"
#include "library/directory.h"
#include "library/full_notes.h"
#include "library/listening.h"
#include "library/lists.h"
#include "library/opml.h"
#include "library/preview.h"
#include "library/search.h"
#include "library/store.h"
#include "library/subscribe.h"
#include "media/offline_copies.h"
#include "media/storage.h"
#include "media/youtube_subscriptions.h"
#include "speech/models/download.h"
#include "speech/synthesis.h"
#include "transcripts/captions/tracks.h"
#include "transcripts/published.h"
#include "transcripts/sharing/guides.h"
#include "transcripts/sharing/lookups.h"
#include "transcripts/sharing/uploads.h"
#include "transcripts/store.h"
#include "transcripts/translation/translate.h"

namespace vorlane::app {

// The whole contract with the page, a line a command.
void add_commands(CommandTable& table, Services& services) {
  CommandBinder commands{
      table,
      services.state,
      services.state.jobs,
      services.state.desktop,
      services.youtube_player,
      services.download_tool,
      services.video_streams,
      services.models,
      services.transcriber,
      services.bundles,
      services.publisher,
      services.updater,
      services.refresher,
      services.assistant,
      services.assistant.tools,
      services.assistant.warm_agents,
  };

  // Settings, keys and jobs
  commands.sync("get_settings", get_settings);
  commands.sync("set_settings", set_settings, "settings");
  commands.sync("unreadable_settings", take_unreadable_settings);
  commands.sync("get_blob", get_blob, "episodeId", "kind");
  commands.sync("set_blob", set_blob, "episodeId", "kind", "data");
  commands.async("set_api_key", set_api_key, "provider", "key");
  commands.async("has_api_key", has_api_key, "provider");
  commands.sync("cancel_job", &JobRegistry::cancel_job, "id");

  // Library
  commands.async("add_subscription", library::add_subscription, "input");
  commands.async("preview_show", library::preview_show, "input");
  commands.sync("cached_show", library::cached_show, "input");
  commands.async("refresh_show", &library::Refresher::refresh_show, "id");
  commands.async("refresh_all", &library::Refresher::refresh_all);
  commands.sync("remove_show", library::remove_show, "id");
  commands.async("list_shows", library::list_shows);
  commands.async("list_episodes", library::list_episodes, "showId", "limit");
  commands.async("recent_episodes", library::recent_episodes);
  commands.async("get_episode", library::get_episode, "id");
  commands.async("full_notes", library::full_notes, "episodeId");
  commands.async("brenik_detail", library::brenik_detail, "episodeId");
  commands.async("search_podcasts", library::search_podcasts, "term", "country");
  commands.async("search_show", library::search_show, "showId", "query");
  commands.sync("set_progress", library::set_progress, "id", "seconds");
  commands.sync("note_progress", library::note_progress, "id", "seconds");
  commands.sync("log_listen", library::log_listen, "episodeId", "showId", "seconds", "translated");
  commands.sync("listening_stats", library::listening_stats, "since");
  commands.sync("export_opml", library::export_opml);

  // Transcripts
  commands.sync("load_transcript", transcripts::load_transcript, "episodeId");
  commands.async("fetch_official_transcript", transcripts::fetch_official_transcript, "episodeId");
  commands.async("youtube_tracks", transcripts::youtube_tracks, "episodeId");
  commands.async("use_youtube_track", transcripts::use_youtube_track, "episodeId", "language", "auto");
  commands.async("translate_texts", transcripts::translate_texts, "texts", "target");
  commands.async("shared_transcript", transcripts::shared_transcript, "episodeId");
  commands.async("shared_exists", transcripts::shared_exists, "episodeIds");
  commands.async("share_translation", transcripts::share_translation, "episodeId", "engine", "model");
  commands.async("shared_guide", transcripts::shared_guide, "episodeId");
  commands.async("share_guide", transcripts::share_guide, "episodeId", "text", "model");

  // Assistant
  commands.async("llm_chat", assistant::llm_chat, "requestId", "provider", "system", "messages", "maxTokens",
                 "jsonMode");
  commands.async("list_models", assistant::list_models, "provider");
  commands.async("local_agents", assistant::local_agents);
  commands.async("probe_agent", assistant::probe_agent, "kind");
  commands.async("agent_models", assistant::agent_models, "kind");
  commands.async("warm_agent", &assistant::WarmAgents::warm_agent, "kind");

  // Media
  commands.async("download_episode", media::download_episode, "episodeId");
  commands.sync("list_downloads", media::list_downloads);
  commands.sync("reveal_download", media::reveal_download, "episodeId");
  commands.sync("delete_download", media::delete_download, "episodeId");
  commands.async("clear_downloads", media::clear_downloads);
  commands.async("storage_info", media::storage_info);
  commands.async("clear_temp", media::clear_temp);
  commands.sync("open_data_folder", media::open_data_folder, "kind");
  commands.sync("open_privacy_settings", media::open_privacy_settings);
  commands.async("prepare_youtube", &media::DownloadTool::prepare_youtube);
  commands.async("youtube_stream", &media::VideoStreams::youtube_stream, "videoId", "mode", "fresh");
  commands.async("youtube_subscriptions", media::youtube_subscriptions, "browser");

  // Speech
  commands.async("transcribe", &speech::Transcriber::transcribe, "episodeId", "model", "language", "cloud");
  commands.async("asr_models", &speech::Models::asr_models);
  commands.sync("asr_elsewhere", &speech::Models::asr_elsewhere);
  commands.sync("rescan_models", &speech::Models::rescan_models);
  commands.async("download_model", speech::download_model, "id", "mirrorFirst");
  commands.sync("delete_model", &speech::Models::delete_model, "id");
  commands.async("tts_speak", speech::tts_speak, "text", "voice", "resource");

  // Delivery
  commands.sync("ui_ready", &delivery::PageBundles::ui_ready);
  commands.async("ui_check", delivery::ui_check);
  commands.async("refresh_config", delivery::refresh_config);
  commands.async("plugin:updater|check", &delivery::Updater::check, "timeout");
  commands.async("plugin:updater|download", &delivery::Updater::download, "id", "onEvent");
  commands.async("plugin:updater|install", &delivery::Updater::install, "id");
  commands.async("plugin:updater|download_and_install", &delivery::Updater::download_and_install, "id", "onEvent");
  commands.sync("plugin:resources|close", &delivery::Updater::close, "id");

  // The desktop
  commands.sync("save_image", save_image, "name", "base64");
  commands.sync("set_menu_labels", set_menu_labels, "labels");
  commands.sync("plugin:app|version", app_version);
  commands.sync("plugin:opener|open_url", open_url, "url");
  commands.sync("plugin:opener|reveal_item_in_dir", reveal_item_in_dir, "paths");
  commands.sync("plugin:process|restart", &Desktop::restart);
}

}  // namespace vorlane::app
