#pragma once

#include <optional>
#include <string>

#include "media/stream_addresses.h"
#include "platform/files.h"

// Resolving a video takes seconds and its addresses hold for hours, so "streams.json" in the data folder keeps them.
// A file that cannot be read or written is only an empty cache.
namespace vorlane::media {

/// None once they have expired.
std::optional<StreamAddresses> find_cached_streams(const Path& data_dir, const std::string& video_id);

/// Also drops what has expired, so addresses without a time remove the video's entry.
void cache_streams(const Path& data_dir, const std::string& video_id, const StreamAddresses& addresses);

}  // namespace vorlane::media
