#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "core/app_state.h"
#include "core/episode.h"

// What all exchanges with the maker's sharing service have in common.
namespace vorlane::transcripts {

/// The answer of an upload command that sent nothing.
inline constexpr const char* skipped = "skipped";

/// Whether the episode has a key and the user has not switched sharing off. Lookups ignore that switch.
bool may_upload(AppState& app, const Episode& episode);

/// Who uploads: this program, and an installation that is known only by a random id.
struct ShareClient {
  std::string install;
};

void to_json(OrderedJson& json, const ShareClient& client);

/// One of the service's collections. Requests are sent once; they answer the body of a successful reply, or throw.
struct SharedCollection {
  std::string look_up(AppState& app, const Episode& episode, const CancelFlag& cancel) const;
  std::string upload(AppState& app, std::string body) const;
  std::string check_existence(AppState& app, std::string body) const;

  std::string_view name;
  Duration upload_limit;
};

inline constexpr SharedCollection shared_transcripts{"transcripts", 30s};
inline constexpr SharedCollection shared_guides{"guides", 20s};

/// A reply is an object that gives none of its members twice, or an array of just their values in this order.
/// Answers it as an object.
Json parse_reply(std::string_view body, std::initializer_list<std::string> members);

}  // namespace vorlane::transcripts
