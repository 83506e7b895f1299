#pragma once

#include <vector>

#include "transcripts/store.h"

namespace vorlane::transcripts {

/// Gives each translated cue to the segment with which it shares the most time, and leaves out one that shares none.
/// The segments are in order and do not overlap.
Translations align_by_time(const std::vector<Segment>& segments, const std::vector<Segment>& translated_cues);

}  // namespace vorlane::transcripts
