#include "delivery/bundle_manifest.h"

#include "base/json_reader.h"

namespace vorlane::delivery {

BundleManifest read_bundle_manifest(std::string_view text) try {
  Json record = parse_json(text);
  if (!record.is_object() || member_names(text).size() > record.size()) throw Error("not a record");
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
