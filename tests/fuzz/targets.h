#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

// A target hands any bytes to the readers of one kind of outside input. A reader may refuse them with an `Error`.
// Any other exception, and any answer that breaks the reader's promise, is a finding.
namespace vorlane::fuzz {

void agent_lines(std::string_view input);
void bundle_archives(std::string_view input);
void event_streams(std::string_view input);
void feeds(std::string_view input);
void playlists(std::string_view input);
void published_texts(std::string_view input);
void range_headers(std::string_view input);
void signatures(std::string_view input);
void transcripts_and_captions(std::string_view input);
void web_pages(std::string_view input);

struct Target {
  /// Also the name of its folder in "fixtures", which holds its seeds and past findings.
  std::string_view name;
  void (*run)(std::string_view input);
};

inline constexpr Target targets[] = {
    {"agent_lines", agent_lines},
    {"bundle_archives", bundle_archives},
    {"event_streams", event_streams},
    {"feeds", feeds},
    {"playlists", playlists},
    {"published_texts", published_texts},
    {"range_headers", range_headers},
    {"signatures", signatures},
    {"transcripts_and_captions", transcripts_and_captions},
    {"web_pages", web_pages},
};

inline const Target& target_named(std::string_view name) {
  const auto* const target = std::ranges::find(targets, name, &Target::name);
  if (target == std::end(targets)) throw std::invalid_argument("no fuzz target is named " + std::string(name));
  return *target;
}

inline void require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("broken promise: ") + promise);
}

}  // namespace vorlane::fuzz
