#include "transcripts/readers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "base/json.h"
#include "base/text.h"
#include "transcripts/cleaning.h"
#include "transcripts/sentences.h"

namespace vorlane::transcripts {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::string_view timing_arrow = "-->";

std::optional<Segment> read_cue(Lines block) {
  const auto timing = std::ranges::find_if(block, [](std::string_view line) { return contains(line, timing_arrow); });
  if (timing == block.end()) return std::nullopt;

  const size_t arrow = timing->find(timing_arrow);
  const auto end_and_settings = split_words(timing->substr(arrow + timing_arrow.size()));
  const auto start = parse_cue_time(timing->substr(0, arrow));
  const auto end = end_and_settings.empty() ? std::nullopt : parse_cue_time(end_and_settings.front());
  std::string text = clean_caption_text(fmt::to_string(fmt::join(timing + 1, block.end(), " ")));
  if (!start || !end || text.empty()) return std::nullopt;
  return Segment{*start, *end, std::move(text)};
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
  std::vector<Segment> cues;
  for (auto first = lines.begin(); first != lines.end();) {
    const auto blank = std::find(first + 1, lines.end(), "");
    if (auto cue = read_cue({first, blank})) cues.push_back(std::move(*cue));
    first = blank;
  }
  return cues;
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
