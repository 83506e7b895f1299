#include "media/stream_cache.h"

#include "base/attempt.h"
#include "base/clock.h"
#include "base/json.h"

namespace vorlane::media {
namespace {

Path cache_file(const Path& data_dir) {
  return data_dir / "streams.json";
}

Json read_entries(const Path& data_dir) {
  auto entries = try_parse_json(platform::read_file(cache_file(data_dir)).value_or(""));
  return entries && entries->is_object() ? std::move(*entries) : Json::object();
}

bool is_current(const Json& entry) {
  return integer_at(entry, "expiresAt") > unix_milliseconds();
}

}  // namespace

std::optional<StreamAddresses> find_cached_streams(const Path& data_dir, const std::string& video_id) {
  const Json entries = read_entries(data_dir);
  const Json& entry = json_at(entries, video_id);
  if (!is_current(entry)) return std::nullopt;
  return StreamAddresses{text_at(entry, "hls"), text_at(entry, "mp4"), entry.at("expiresAt").get<int64_t>()};
}

void cache_streams(const Path& data_dir, const std::string& video_id, const StreamAddresses& addresses) {
  attempt([&] {
    const platform::FolderLock turn(data_dir);
    Json entries = read_entries(data_dir);
    entries[video_id] = {{"hls", addresses.hls}, {"mp4", addresses.mp4}, {"expiresAt", addresses.expires_at}};
    std::erase_if(entries.get_ref<Json::object_t&>(), [](const auto& entry) { return !is_current(entry.second); });
    platform::replace_file(cache_file(data_dir), json_text(entries));
  });
}

}  // namespace vorlane::media
