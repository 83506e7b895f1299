#include <cmath>

#include "base/json.h"
#include "base/utf8.h"
#include "fuzz/targets.h"
#include "transcripts/captions/alignment.h"
#include "transcripts/captions/timed_text.h"
#include "transcripts/cleaning.h"
#include "transcripts/readers.h"

namespace vorlane::fuzz {
namespace {

using namespace transcripts;

void check_storable(const std::vector<Segment>& segments) {
  for (const Segment& segment : segments) {
    require(std::isfinite(segment.start) && std::isfinite(segment.end), "times are finite");
    require(!segment.text.empty(), "a line says something");
  }
  require(parse_segments(json_text(segments)) == segments, "a stored transcript reads back the same");
}

void clean_and_check(const std::vector<Segment>& cues) {
  const auto segments = merge_short_segments(drop_boilerplate_segments(cues));
  check_storable(segments);
  const auto overlap = [](const Segment& first, const Segment& next) { return first.end > next.start; };
  require(std::ranges::adjacent_find(segments, overlap) == segments.end(), "no line overlaps the next");
  require(align_by_time(segments, cues).size() == segments.size(), "each line has a place for its translation");
}

}  // namespace

void transcripts_and_captions(std::string_view input) {
  const std::string text = to_valid_utf8(std::string(input));
  clean_and_check(parse_vtt_srt(text));
  clean_and_check(parse_timed_text(text));
  clean_and_check(parse_podcast_json_transcript(text));
  clean_and_check(parse_service_transcript(try_parse_json(text).value_or(nullptr)));
  check_storable(parse_text_transcript(text, 3600));
}

}  // namespace vorlane::fuzz
