#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Audio files take their extension from a fixed set, whatever a feed or a server says.
namespace vorlane::media {

bool has_audio_extension(const Path& file);

/// With its dot: the one of the address, else the one of the content type, else ".mp3".
std::string audio_extension(std::string_view address, std::string_view content_type);

/// The audio files in the folder that have this name before their extension.
std::vector<Path> audio_files_named(const Path& folder, std::string_view stem);

}  // namespace vorlane::media
