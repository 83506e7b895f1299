#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/json_fwd.h"
#include "core/app_state.h"

namespace vorlane::speech {

/// A cloud recognition service, as the page describes it.
struct CloudAsr {
  static CloudAsr from_json(const Json& json);

  std::string address(std::string_view path) const;
  std::chrono::seconds longest_chunk() const;

  std::string id;
  /// "doubao", "deepseek", or anything else for the OpenAI-compatible interface.
  std::string protocol;
  std::string base_url;
  std::string model;
  std::optional<double> chunk_secs;
  bool needs_key = true;
};

/// Empty for a service that needs none and has none; throws when a needed one is missing.
std::string cloud_key(AppState& app, const CloudAsr& service);

}  // namespace vorlane::speech
