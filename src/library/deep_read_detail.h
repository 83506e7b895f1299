#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"

namespace vorlane::library {

struct DeepReadDetail {
  std::optional<std::string> audio;
  /// The article, as HTML.
  std::optional<std::string> deep_read;
};

void to_json(OrderedJson& json, const DeepReadDetail& detail);

/// Fetches and keeps the maker's article about an episode. An episode without audio gets that of the article's page.
DeepReadDetail brenik_detail(AppState& app, const std::string& episode_id);

}  // namespace vorlane::library
