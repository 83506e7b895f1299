#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "core/transcript.h"

// The forms in which transcripts are published. No reader fails: what cannot be read is left out.
namespace vorlane::transcripts {

std::vector<Segment> parse_vtt_srt(std::string_view text);
/// Seconds, from "01:02:03.500", "02:03,5" or "45.2".
std::optional<double> parse_cue_time(std::string_view text);

/// The JSON form that feeds link to.
std::vector<Segment> parse_podcast_json_transcript(std::string_view text);
/// The answer of the maker's transcript service, which gives only the starts.
std::vector<Segment> parse_service_transcript(const Json& answer);

/// A text without times, whose sentences are spread over the episode's duration in seconds.
std::vector<Segment> parse_text_transcript(std::string_view text, double duration);

}  // namespace vorlane::transcripts
