#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "core/database.h"

namespace vorlane {

/// One line of a transcript. Times are seconds.
struct Segment {
  double start = 0;
  double end = 0;
  std::string text;

  bool operator==(const Segment&) const = default;
};

struct Transcript {
  std::string episode_id;
  std::string source;
  std::string language;
  std::vector<Segment> segments;
};

/// One item for each text or segment; none where it has no translation.
using Translations = std::vector<std::optional<std::string>>;

void to_json(OrderedJson& json, const Segment& segment);
void to_json(OrderedJson& json, const Transcript& transcript);

/// Reads the stored form: a JSON array of {start, end, text} objects or [start, end, text] arrays.
std::vector<Segment> parse_segments(std::string_view text);

std::optional<Transcript> load_transcript_row(Database& db, std::string_view episode_id);

}  // namespace vorlane
