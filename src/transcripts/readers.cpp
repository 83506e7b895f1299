#include "transcripts/readers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "base/json.h"
#include "base/pattern.h"
#include "base/text.h"
#include "transcripts/cleaning.h"
#include "transcripts/sentences.h"

namespace vorlane::transcripts {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::string_view timing_arrow = "-->";

struct Cue {
  double start = 0;
  double end = 0;
  Lines lines;
};

std::optional<Cue> read_cue(Lines block) {
  const auto timing = std::ranges::find_if(block, [](std::string_view line) { return contains(line, timing_arrow); });
  if (timing == block.end()) return std::nullopt;

  const size_t arrow = timing->find(timing_arrow);
  const auto end_and_settings = split_words(timing->substr(arrow + timing_arrow.size()));
  const auto start = parse_cue_time(timing->substr(0, arrow));
  const auto end = end_and_settings.empty() ? std::nullopt : parse_cue_time(end_and_settings.front());
  if (!start || !end) return std::nullopt;
  return Cue{*start, *end, {timing + 1, block.end()}};
}

std::vector<Segment> read_cues(const std::vector<Cue>& cues) {
  std::vector<Segment> segments;
  for (const Cue& cue : cues) {
    std::string text = clean_caption_text(fmt::to_string(fmt::join(cue.lines, " ")));
    if (!text.empty()) segments.push_back({cue.start, cue.end, std::move(text)});
  }
  return segments;
}

/// Automatic captions time each word with a tag such as <00:00:01.520>.
bool rolls(const std::vector<Cue>& cues) {
  static const Pattern time_tag(R"(<(?:\d+:)?\d{2}:\d{2}\.\d{3}>)");
  return std::ranges::any_of(cues, [](const Cue& cue) {
    return std::ranges::any_of(cue.lines, [](std::string_view line) { return time_tag.found_in(line); });
  });
}

/// Rolling captions show the line before again above the words being spoken, so each cue says only its lines that
/// the cue before did not show, from the moment its own first word begins.
std::vector<Segment> read_rolling_cues(const std::vector<Cue>& cues) {
  std::vector<Segment> segments;
  std::vector<std::string> shown;
  for (const Cue& cue : cues) {
    std::vector<std::string> lines;
    std::vector<std::string> said;
    for (const std::string_view line : cue.lines) {
      std::string text = clean_caption_text(line);
      if (!text.empty() && std::ranges::find(shown, text) == shown.end()) said.push_back(text);
      lines.push_back(std::move(text));
    }
    shown = std::move(lines);
    if (!said.empty()) segments.push_back({cue.start, cue.end, fmt::to_string(fmt::join(said, " "))});
  }
  return segments;
}

std::string trimmed_text_at(const Json& record, std::string_view name) {
  return std::string(trim(text_at(record, name).value_or("")));
}

bool is_header_line(std::string_view line) {
  constexpr size_t longest_header = 159;
  constexpr std::string_view signs[] = {"Podcast", "transcri", "#", "May contain"};
  return line.size() <= longest_header &&
         std::ranges::any_of(signs, [&](std::string_view sign) { return contains(line, sign); });
}

}  // namespace

std::vector<Segment> parse_vtt_srt(std::string_view text) {
  const auto lines = split_lines(text);
  std::vector<Cue> cues;
  for (auto first = lines.begin(); first != lines.end();) {
    const auto blank = std::find(first + 1, lines.end(), "");
    if (auto cue = read_cue({first, blank})) cues.push_back(*cue);
    first = blank;
  }
  return rolls(cues) ? read_rolling_cues(cues) : read_cues(cues);
}

std::optional<double> parse_cue_time(std::string_view text) {
  const std::string with_point = replace_all(text, ",", ".");
  const auto fields = split(with_point, ':');
  if (fields.size() > 3) return std::nullopt;

  double seconds = 0;
  for (const auto field : fields) {
    const auto number = parse_signed_number<double>(trim(field));
    if (!number) return std::nullopt;
    seconds = seconds * 60 + *number;
  }
  return std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

std::vector<Segment> parse_podcast_json_transcript(std::string_view text) {
  constexpr double length_without_end = 2.0;
  const Json document = try_parse_json(text).value_or(nullptr);
  std::vector<Segment> segments;
  for (const Json& entry : elements_at(document, "segments")) {
    std::string body = trimmed_text_at(entry, "body");
    const auto start = number_at(entry, "startTime");
    if (body.empty() || !start) continue;
    segments.push_back({*start, number_at(entry, "endTime").value_or(*start + length_without_end), std::move(body)});
  }
  return segments;
}

std::vector<Segment> parse_service_transcript(const Json& answer) {
  constexpr double length_of_last = 8.0;
  std::vector<Segment> segments;
  for (const Json& entry : elements_at(answer, "data", "transcript", "segments")) {
    std::string text = trimmed_text_at(entry, "text");
    if (text.empty()) continue;
    const double start = number_at(entry, "start_seconds").value_or(0);
    if (!segments.empty()) segments.back().end = start;
    segments.push_back({start, start + length_of_last, std::move(text)});
  }
  return segments;
}

std::vector<Segment> parse_text_transcript(std::string_view text, double duration) {
  constexpr ptrdiff_t most_header_lines = 3;
  constexpr double shortest_duration = 60;

  auto lines = split_lines(text);
  std::ranges::transform(lines, lines.begin(), trim);
  std::erase(lines, "");
  const auto header_limit = lines.begin() + std::min(most_header_lines, std::ssize(lines));
  const auto body = std::find_if_not(lines.begin(), header_limit, is_header_line);
  return split_sentences(fmt::to_string(fmt::join(body, lines.end(), " ")), 0, std::max(duration, shortest_duration));
}

}  // namespace vorlane::transcripts
