#include "delivery/bundle_manifest.h"

#include "base/json_reader.h"

namespace vorlane::delivery {
namespace {

/// The reader would silently keep the last of two values.
bool repeats_a_key(std::string_view text) {
  size_t keys = 0;
  const Json record = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json&) {
    if (depth == 1 && event == Json::parse_event_t::key) ++keys;
    return true;
  });
  return keys > record.size();
}

}  // namespace

BundleManifest read_bundle_manifest(std::string_view text) try {
  Json record = parse_json(text);
  if (!record.is_object() || repeats_a_key(text)) throw Error("not a record");
  static const Json defaults = {
      {"url", ""}, {"sha256", ""}, {"size", 0}, {"rollout", 100}, {"rollback", false}, {"notes", ""},
  };
  record.insert(defaults.begin(), defaults.end());

  read_member<std::string>(record, "notes");  // They are for people, but must be a text.
  return {
      .build = read_member<Build>(record, "build"),
      .shell = read_member<std::string>(record, "shell"),
      .url = read_member<std::string>(record, "url"),
      .sha256 = read_member<std::string>(record, "sha256"),
      .size = read_member<uint64_t>(record, "size"),
      .rollout = read_member<uint8_t>(record, "rollout"),
      .rollback = read_member<bool>(record, "rollback"),
  };
} catch (const Error&) {
  throw Error("界面更新清单格式不对");
}

}  // namespace vorlane::delivery
