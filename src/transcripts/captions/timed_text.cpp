#include "transcripts/captions/timed_text.h"

#include <cmath>

#include "base/attempt.h"
#include "base/html_text.h"
#include "base/text.h"
#include "base/xml.h"
#include "transcripts/cleaning.h"

namespace vorlane::transcripts {
namespace {

/// The attributes that time a cue.
struct Timing {
  std::string_view start;
  std::string_view length;
  double units_a_second;
};

constexpr Timing in_seconds{"start", "dur", 1};
constexpr Timing in_milliseconds{"t", "d", 1000};
constexpr double seconds_without_length = 2.0;

void add_cue(std::vector<Segment>& cues, XmlElement element, const Timing& timing, std::string_view markup) {
  const auto number = [&](std::string_view name) { return parse_number<double>(element.attribute(name).value_or("")); };
  const auto start = number(timing.start);
  if (!start) return;
  const double end = *start + number(timing.length).value_or(seconds_without_length * timing.units_a_second);
  std::string text = clean_caption_text(markup);
  if (!std::isfinite(end) || text.empty()) return;
  cues.push_back({*start / timing.units_a_second, end / timing.units_a_second, std::move(text)});
}

}  // namespace

std::vector<Segment> parse_timed_text(std::string_view text) {
  const auto document = attempt([&] { return XmlDocument(text); });
  if (!document) return {};

  std::vector<Segment> cues;
  // The older form escapes its text twice, tags and all.
  for (const XmlElement cue : document->root().children("text")) {
    add_cue(cues, cue, in_seconds, unescape_html_text(cue.text()));
  }
  for (const XmlElement cue : document->root().child("body").children("p")) {
    add_cue(cues, cue, in_milliseconds, cue.text());
  }
  return cues;
}

}  // namespace vorlane::transcripts
