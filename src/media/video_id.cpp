#include "media/video_id.h"

#include "base/error.h"
#include "base/pattern.h"
#include "manifest/addresses.h"

namespace vorlane::media {

std::string watch_address(std::string_view video_id) {
  static const Pattern well_formed("^[A-Za-z0-9_-]{11}$");
  if (!well_formed.found_in(video_id)) throw Error("不是视频节目");
  return fmt::format("{}/watch?v={}", manifest::youtube_origin, video_id);
}

}  // namespace vorlane::media
