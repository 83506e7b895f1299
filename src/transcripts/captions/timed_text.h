#pragma once

#include <string_view>
#include <vector>

#include "core/transcript.h"

namespace vorlane::transcripts {

/// The cues of a YouTube caption document in either of its XML forms; none when it cannot be read.
std::vector<Segment> parse_timed_text(std::string_view text);

}  // namespace vorlane::transcripts
