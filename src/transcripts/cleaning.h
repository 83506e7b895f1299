#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/transcript.h"

namespace vorlane::transcripts {

/// Plain text on one line: no tags, no character references, no runs of white space.
std::string clean_caption_text(std::string_view text);

/// Leaves out what is not speech: sound markers, credits and immediate repeats.
std::vector<Segment> drop_boilerplate_segments(std::vector<Segment> segments);

/// Joins fragments into pieces of about a sentence, none of which overlaps the next.
std::vector<Segment> merge_short_segments(std::vector<Segment> segments);

}  // namespace vorlane::transcripts
