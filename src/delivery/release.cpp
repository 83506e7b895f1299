#include "delivery/release.h"

#include "base/json_reader.h"
#include "delivery/semantic_version.h"

namespace vorlane::delivery {

std::optional<Release> read_newer_release(std::string_view text, std::string_view running_version,
                                          std::string_view platform) try {
  const Json latest = parse_json(text);
  auto version = read_member<std::string>(latest, "version");
  if (version.starts_with('v')) version.erase(0, 1);
  if (SemanticVersion(version) <= SemanticVersion(running_version)) return std::nullopt;

  const Json package = read_member<Json>(read_member<Json>(latest, "platforms"), platform);
  return Release{
      .version = version,
      .notes = text_at(latest, "notes").value_or(""),
      .url = read_member<std::string>(package, "url"),
      .signature = read_member<std::string>(package, "signature"),
  };
} catch (const Error& fault) {
  throw Error("更新清单无法使用：{}", fault.what());
}

}  // namespace vorlane::delivery
