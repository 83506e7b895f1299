#include "core/transcript.h"

#include "base/error.h"
#include "base/json.h"

namespace vorlane {
namespace {

/// Builds segments straight from the parser's events: a search reads hundreds of transcripts at a time.
class SegmentReader final : public nlohmann::json_sax<Json> {
 public:
  std::vector<Segment> take_segments() { return std::move(segments_); }

  bool start_array(size_t) override { return open(Form::array); }
  bool start_object(size_t) override { return open(Form::object); }
  bool end_array() override { return close(); }
  bool end_object() override { return close(); }

  bool key(std::string& name) override {
    if (depth_ != segment_depth) return true;
    field_ = other;
    if (name == "start") field_ = start;
    if (name == "end") field_ = end;
    if (name == "text") field_ = text;
    return true;
  }

  bool number_integer(int64_t value) override { return number(static_cast<double>(value)); }
  bool number_unsigned(uint64_t value) override { return number(static_cast<double>(value)); }
  bool number_float(double value, const std::string&) override { return number(value); }

  bool string(std::string& value) override {
    if (is_skipping()) return true;
    if (next_field() != text) return false;
    segments_.back().text = value;
    return true;
  }

  bool null() override { return is_skipping(); }
  bool boolean(bool) override { return is_skipping(); }
  bool binary(Json::binary_t&) override { return false; }
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  enum class Form { array, object };
  enum Field { start, end, text, other };
  static constexpr int segment_depth = 2;
  static constexpr unsigned all_fields = 0b111;

  bool is_skipping() const { return depth_ >= segment_depth && form_ == Form::object && field_ == other; }

  /// The field that the present value is for; `other` when it has no place, or was given before.
  Field next_field() {
    if (depth_ != segment_depth || field_ == other || (seen_ & 1U << field_) != 0) return other;
    seen_ |= 1U << field_;
    return form_ == Form::array ? std::exchange(field_, static_cast<Field>(field_ + 1)) : field_;
  }

  bool number(double value) {
    if (is_skipping()) return true;
    const Field field = next_field();
    if (field != start && field != end) return false;
    (field == start ? segments_.back().start : segments_.back().end) = value;
    return true;
  }

  bool open(Form form) {
    if (++depth_ == 1) return form == Form::array;
    if (depth_ > segment_depth) return is_skipping();
    segments_.emplace_back();
    form_ = form;
    field_ = start;
    seen_ = 0;
    return true;
  }

  bool close() { return depth_-- != segment_depth || seen_ == all_fields; }

  std::vector<Segment> segments_;
  int depth_ = 0;
  Form form_ = Form::array;
  Field field_ = other;
  unsigned seen_ = 0;
};

}  // namespace

void to_json(OrderedJson& json, const Segment& segment) {
  json = {{"start", segment.start}, {"end", segment.end}, {"text", segment.text}};
}

void to_json(OrderedJson& json, const Transcript& transcript) {
  json = {
      {"episodeId", transcript.episode_id},
      {"source", transcript.source},
      {"language", transcript.language},
      {"segments", transcript.segments},
  };
}

std::vector<Segment> parse_segments(std::string_view text) {
  SegmentReader reader;
  if (!Json::sax_parse(text, &reader)) throw Error("这份字幕已损坏，读不出来");
  return reader.take_segments();
}

std::optional<Transcript> load_transcript_row(Database& db, std::string_view episode_id) {
  const auto read_row = [&](const Row& row) {
    return Transcript{
        .episode_id = std::string(episode_id),
        .source = row.get<std::string>(0),
        .language = row.get<std::string>(1),
        .segments = parse_segments(row.get<std::string_view>(2)),
    };
  };
  return db.prepare("SELECT source,language,segments FROM transcripts WHERE episode_id=?1").first(read_row, episode_id);
}

}  // namespace vorlane
