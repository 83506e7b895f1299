#pragma once

#include <string_view>

// Every outside address that the program itself knows.
namespace vorlane::manifest {

// The maker's services.
inline constexpr std::string_view maker_domain = VORLANE_MAKER_DOMAIN;
inline constexpr std::string_view maker_api = "https://api." VORLANE_MAKER_DOMAIN;

// Podcast platforms and the maker's feeds.

// YouTube and its download tool.
inline constexpr std::string_view youtube_origin = "https://www.youtube.com";
inline constexpr std::string_view youtube_player = "https://www.youtube.com/youtubei/v1/player?prettyPrint=false";

// Translation.

// Language models.

// Speech services, tools and models.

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
