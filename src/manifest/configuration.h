#pragma once

#include <cstdint>
#include <string_view>

// What is fixed when the program is built.
namespace vorlane::manifest {

inline constexpr std::string_view product_name = "Vorlane";
inline constexpr std::string_view package_name = "vorlane";
/// Also the version that a page bundle must be made for.
inline constexpr std::string_view version = VORLANE_VERSION;
/// Names the data folder and the credential entries' service.
inline constexpr std::string_view identifier = "ai.brenik.vorlane";
inline constexpr std::string_view authors = "Brenik";
inline constexpr std::string_view description =
    "Vorlane · 沃澜 — overseas podcasts and YouTube with bilingual subtitles and AI Q&A";

/// Names this build's executable among those of a release.
inline constexpr std::string_view platform_name = "linux-" VORLANE_PROCESSOR;

/// A minisign public-key file in Base64. It vouches for page bundles, the remote configuration and updates.
inline constexpr std::string_view update_public_key = VORLANE_UPDATE_PUBKEY;

/// Both ends included.
struct PortRange {
  uint16_t first = 0;
  uint16_t last = 0;
};

inline constexpr PortRange page_ports{14327, 14346};

}  // namespace vorlane::manifest
