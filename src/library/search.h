#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/episode.h"

namespace vorlane::library {

struct SearchHit {
  /// In the order in which they are searched, and in which hits are answered.
  enum class Field { title, notes, transcript };

  Episode episode;
  Field field = Field::title;
  std::string snippet;
  /// Where the matching line of a transcript starts.
  std::optional<double> time;
};

void to_json(OrderedJson& json, const SearchHit& hit);

/// At most one hit an episode. Titles and transcripts are searched together with their Chinese translations.
std::vector<SearchHit> search_show(AppState& app, const std::string& show_id, const std::string& query);

}  // namespace vorlane::library
