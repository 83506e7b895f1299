#include "transcripts/cleaning.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/html_text.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"
#include "transcripts/sentences.h"

namespace vorlane::transcripts {
namespace {

constexpr std::string_view boilerplate_phrases[] = {
    "谢谢观看",     "感谢观看",  "请不吝点赞",          "字幕由",
    "字幕by",       "订阅",      "thanks for watching", "thank you for watching",
    "subtitles by", "amara.org",
};

std::string without_music_signs(std::string_view text) {
  return std::string(trim(replace_all(replace_all(replace_all(text, "♪", ""), "[]", ""), "()", "")));
}

bool is_sound_marker(std::string_view text) {
  static const Pattern non_speech_regex(
      R"((?i)^[\[(（【]?[\s\pZ]*(music|音乐|applause|掌声|laughter|笑声)[\s\pZ]*[\])）】]?$)");
  return non_speech_regex.found_in(text);
}

/// In a longer line the same words are taken for speech.
bool is_credit(const Segment& segment) {
  if (segment.end - segment.start >= 4.0 || count_characters(segment.text) >= 30) return false;
  const std::string lower = to_lower(segment.text);
  return std::ranges::any_of(boilerplate_phrases, [&](std::string_view phrase) { return contains(lower, phrase); });
}

/// When a piece has grown enough. Times are seconds.
struct MergeRules {
  static constexpr double longest_pause = 2.0;
  static constexpr double shortest_sentence = 1.2;

  bool closes(const Segment& piece, const Segment& next) const {
    return (heeds_sentence_ends && ends_sentence(piece.text) && piece.end - piece.start > shortest_sentence) ||
           next.start - piece.end > longest_pause || next.end - piece.start > longest_span ||
           count_characters(piece.text) > most_characters;
  }

  bool heeds_sentence_ends;
  size_t most_characters;
  double longest_span;
};

constexpr MergeRules punctuated{.heeds_sentence_ends = true, .most_characters = 320, .longest_span = 30.0};
constexpr MergeRules unpunctuated{.heeds_sentence_ends = false, .most_characters = 180, .longest_span = 12.0};

const MergeRules& rules_for(const std::vector<Segment>& segments) {
  const auto sentence_ends = std::ranges::count_if(segments, ends_sentence, &Segment::text);
  return 6 * sentence_ends < std::ssize(segments) ? unpunctuated : punctuated;
}

}  // namespace

std::string clean_caption_text(std::string_view text) {
  return collapse_white_space(unescape_html_text(replace_tags(text, "")));
}

std::vector<Segment> drop_boilerplate_segments(std::vector<Segment> segments) {
  std::vector<Segment> speech;
  speech.reserve(segments.size());
  for (Segment& segment : segments) {
    segment.text = without_music_signs(segment.text);
    if (segment.text.empty() || is_sound_marker(segment.text) || is_credit(segment)) continue;
    if (speech.empty() || speech.back().text != segment.text) speech.push_back(std::move(segment));
  }
  return speech;
}

std::vector<Segment> merge_short_segments(std::vector<Segment> segments) {
  const MergeRules& rules = rules_for(segments);
  std::vector<Segment> pieces;
  for (Segment& next : segments) {
    if (pieces.empty() || rules.closes(pieces.back(), next)) {
      if (!pieces.empty()) pieces.back().end = std::min(pieces.back().end, next.start);
      pieces.push_back(std::move(next));
    } else {
      append_piece(pieces.back().text, next.text);
      pieces.back().end = std::fmax(pieces.back().end, next.end);
    }
  }
  return pieces;
}

}  // namespace vorlane::transcripts
