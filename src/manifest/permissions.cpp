#include "manifest/permissions.h"

#include <algorithm>

namespace vorlane::manifest {
namespace {

// clang-format off
constexpr std::string_view own_commands[] = {
    "add_subscription", "agent_models", "asr_elsewhere", "asr_models", "brenik_detail", "cached_show", "cancel_job",
    "clear_downloads", "clear_temp", "delete_download", "delete_model", "download_episode", "download_model",
    "export_opml", "fetch_official_transcript", "full_notes", "get_blob", "get_episode", "get_settings", "has_api_key",
    "list_downloads", "list_episodes", "list_models", "list_shows", "listening_stats", "llm_chat", "load_transcript",
    "local_agents", "log_listen", "note_progress", "open_data_folder", "open_privacy_settings", "prepare_youtube",
    "preview_show", "probe_agent", "recent_episodes", "refresh_all", "refresh_config", "refresh_show", "remove_show",
    "rescan_models", "reveal_download", "save_image", "search_podcasts", "search_show", "set_api_key", "set_blob",
    "set_menu_labels", "set_progress", "set_settings", "share_guide", "share_translation", "shared_exists",
    "shared_guide", "shared_transcript", "storage_info", "transcribe", "translate_texts", "tts_speak", "ui_check",
    "ui_ready", "unreadable_settings", "use_youtube_track", "warm_agent", "youtube_stream", "youtube_subscriptions",
    "youtube_tracks",
};

constexpr std::string_view shell_operations[] = {
    "plugin:app|version",
    "plugin:event|listen", "plugin:event|unlisten",
    "plugin:opener|open_url", "plugin:opener|reveal_item_in_dir",
    "plugin:process|restart",
    "plugin:resources|close",
    "plugin:updater|check", "plugin:updater|download", "plugin:updater|download_and_install", "plugin:updater|install",
    "plugin:window|set_fullscreen", "plugin:window|start_dragging",
};
// clang-format on

constexpr std::string_view openable_prefixes[] = {"mailto:", "tel:", "http://", "https://"};

}  // namespace

bool is_admitted(std::string_view name) {
  return std::ranges::count(own_commands, name) > 0 || std::ranges::count(shell_operations, name) > 0;
}

bool may_open_url(std::string_view url) {
  return std::ranges::any_of(openable_prefixes, [&](std::string_view prefix) { return url.starts_with(prefix); });
}

}  // namespace vorlane::manifest
