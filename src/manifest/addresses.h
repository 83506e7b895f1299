#pragma once

#include <string_view>

// Every outside address that the program itself knows.
namespace vorlane::manifest {

// The maker's services.
inline constexpr std::string_view maker_domain = VORLANE_MAKER_DOMAIN;
/// False in a build that was given no domain: the default is a reserved name, which nobody answers.
inline constexpr bool has_maker_services = maker_domain != "brenik.example";
inline constexpr std::string_view maker_api = "https://api." VORLANE_MAKER_DOMAIN;

// Podcast platforms and the maker's feeds.
inline constexpr std::string_view apple_podcasts_host = "podcasts.apple.com";
inline constexpr std::string_view podcast_directory = "https://itunes.apple.com";
inline constexpr std::string_view xiaoyuzhou_domain = "xiaoyuzhoufm.com";
inline constexpr std::string_view xiaoyuzhou_origin = "https://www.xiaoyuzhoufm.com";
inline constexpr std::string_view youtube_domain = "youtube.com";
inline constexpr std::string_view youtube_short_domain = "youtu.be";
inline constexpr std::string_view youtube_thumbnails = "https://i.ytimg.com";
inline constexpr std::string_view mirror_host = "rss." VORLANE_MAKER_DOMAIN;
inline constexpr std::string_view mirror_origin = "https://rss." VORLANE_MAKER_DOMAIN;
/// Every other name under the maker's domain is a deep-read site.
inline constexpr std::string_view maker_service_labels[] = {"rss", "api", "www", "blog", "tr", "vorlane"};
/// The maker's own YouTube channel.
inline constexpr std::string_view maker_channel_id = "UCquillmere0000000000000";
/// How the links of the transcript service's entries begin. Nothing is fetched from there.
inline constexpr std::string_view transcript_site_episodes = "https://podcasts.lexivault.example/";

// YouTube and its download tool.
inline constexpr std::string_view youtube_origin = "https://www.youtube.com";
inline constexpr std::string_view youtube_player = "https://www.youtube.com/youtubei/v1/player?prettyPrint=false";
inline constexpr std::string_view youtube_subscriptions_page = "https://www.youtube.com/feed/channels";
inline constexpr std::string_view download_tool_release = "https://github.com/yt-dlp/yt-dlp/releases/latest/download";

// Translation.
inline constexpr std::string_view public_translation = "https://translate.googleapis.com/translate_a/single";
inline constexpr std::string_view maker_translation = "https://tr." VORLANE_MAKER_DOMAIN "/api/tr";

// Language models.
inline constexpr std::string_view anthropic_api = "https://api.anthropic.com";
inline constexpr std::string_view opencode_relay_domain = "opencode.ai";

// Speech services, tools and models.
inline constexpr std::string_view doubao_synthesis = "https://openspeech.bytedance.com/api/v3/tts/unidirectional";
inline constexpr std::string_view model_host = "https://huggingface.co";
inline constexpr std::string_view model_mirror = "https://hf-mirror.com";
inline constexpr std::string_view qwen3_tool_downloads = "https://github.com/CrispStrobe/CrispASR/releases/download";
inline constexpr std::string_view qwen3_tool_facts = "https://api.github.com/repos/CrispStrobe/CrispASR/releases/tags";

// Updates.
inline constexpr std::string_view bundle_manifest_address =
    "https://api." VORLANE_MAKER_DOMAIN "/tools/ui/manifest.json";
inline constexpr std::string_view remote_config_address = "https://api." VORLANE_MAKER_DOMAIN "/tools/config.json";
/// Asked in this order.
inline constexpr std::string_view update_endpoints[] = {
    "https://vorlane." VORLANE_MAKER_DOMAIN "/download/latest.json",
    "https://code." VORLANE_MAKER_DOMAIN "/brenik/vorlane/releases/latest/download/latest.json",
};

}  // namespace vorlane::manifest
