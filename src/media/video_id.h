#pragma once

#include <string>
#include <string_view>

namespace vorlane::media {

/// The video's page on YouTube. Throws for anything but a video id.
std::string watch_address(std::string_view video_id);

}  // namespace vorlane::media
