#include "speech/cloud/service.h"

#include <algorithm>

#include "base/json_reader.h"
#include "base/text.h"
#include "core/api_keys.h"

namespace vorlane::speech {

CloudAsr CloudAsr::from_json(const Json& json) {
  return {
      .id = read_member<std::string>(json, "id"),
      .protocol = read_member<std::string>(json, "protocol"),
      .base_url = read_member<std::string>(json, "baseUrl"),
      .model = read_member<std::string>(json, "model"),
      .chunk_secs = read_member<std::optional<double>>(json, "chunkSecs"),
      .needs_key = read_member<std::optional<bool>>(json, "needsKey").value_or(true),
  };
}

std::string CloudAsr::address(std::string_view path) const {
  const auto base = trim(base_url);
  return fmt::format("{}{}", base.substr(0, base.find_last_not_of('/') + 1), path);
}

std::chrono::seconds CloudAsr::longest_chunk() const {
  constexpr double shortest = 2;
  // A request may not exceed 25 MB, and a second takes 32 KB, or a third more in Doubao's Base64.
  const double longest = protocol == "doubao" ? 570 : 750;
  const double usual = protocol == "doubao" ? 300 : 20;
  const double wanted = chunk_secs.value_or(0) > 0 ? *chunk_secs : usual;
  return std::chrono::seconds(static_cast<int>(std::clamp(wanted, shortest, longest)));
}

std::string cloud_key(AppState& app, const CloudAsr& service) {
  std::vector<std::string> entries = {"asr." + service.id};
  if (service.protocol == "deepseek") entries.emplace_back("deepseek");
  std::string key = first_key(app, entries);
  if (key.empty() && service.needs_key) throw Error("请先在设置里填写这个识别服务的 API Key");
  return key;
}

}  // namespace vorlane::speech
