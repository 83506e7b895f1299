#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "library/web.h"

// The maker's own podcast is also on YouTube, where its episodes carry the same numbers.
namespace vorlane::library {

/// The number in a title such as "EP 007" or "#12".
std::optional<uint32_t> episode_number(std::string_view title);

/// Video ids by episode number.
using ChannelVideos = std::map<uint32_t, std::string>;

/// Empty after any failure.
ChannelVideos fetch_channel_videos(const Web& web, std::string_view channel_id);

}  // namespace vorlane::library
