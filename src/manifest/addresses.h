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

// Translation.

// Language models.
inline constexpr std::string_view anthropic_api = "https://api.anthropic.com";
inline constexpr std::string_view opencode_relay_domain = "opencode.ai";

// Speech services, tools and models.

// Updates.

}  // namespace vorlane::manifest
