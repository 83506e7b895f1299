#include "transcripts/captions/alignment.h"

#include <algorithm>

#include "transcripts/sentences.h"

namespace vorlane::transcripts {

Translations align_by_time(const std::vector<Segment>& segments, const std::vector<Segment>& translated_cues) {
  Translations items(segments.size());
  for (const Segment& cue : translated_cues) {
    const auto first = std::ranges::upper_bound(segments, cue.start, {}, &Segment::end);
    const auto last = std::ranges::lower_bound(first, segments.end(), cue.end, {}, &Segment::start);
    if (first == last) continue;

    const auto shared_time = [&](const Segment& segment) {
      return std::min(segment.end, cue.end) - std::max(segment.start, cue.start);
    };
    auto& item = items[std::ranges::max_element(first, last, {}, shared_time) - segments.begin()];
    append_piece(item ? *item : item.emplace(), cue.text);
  }
  return items;
}

}  // namespace vorlane::transcripts
