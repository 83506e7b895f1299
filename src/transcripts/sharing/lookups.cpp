#include "transcripts/sharing/lookups.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "base/attempt.h"
#include "base/json_reader.h"
#include "transcripts/sharing/keys.h"
#include "transcripts/sharing/service.h"
#include "transcripts/store.h"

namespace vorlane::transcripts {
namespace {

constexpr size_t most_episodes = 200;
constexpr size_t most_keys_a_request = 400;

struct SharedTranslation {
  static SharedTranslation from_json(const Json& record) {
    return {read_member<std::string>(record, "lang"), read_member<Translations>(record, "items")};
  }

  std::string lang;
  Translations items;
};

std::vector<DerivedBlob> blobs_of(const std::optional<SharedTranslation>& translation, const Transcript& transcript) {
  const bool fits =
      translation && translation->lang.starts_with("zh") && translation->items.size() == transcript.segments.size();
  return fits ? translation_blobs(translation->items, "shared") : std::vector<DerivedBlob>{};
}

struct KeyedEpisode {
  std::string id;
  std::vector<ShareKey> keys;
};

std::vector<KeyedEpisode> read_keys(Database& db, std::span<const std::string> episode_ids) {
  std::vector<KeyedEpisode> episodes;
  for (const std::string& id : episode_ids) {
    if (const auto episode = attempt([&] { return require_episode(db, id); }))
      episodes.push_back({id, share_keys(*episode)});
  }
  return episodes;
}

std::vector<ShareKey> ask_for_keys(AppState& app, std::span<const ShareKey> keys) {
  const Json question = {{"keys", keys}};
  const Json reply = parse_reply(shared_transcripts.check_existence(app, json_text(question)), {"found"});
  return read_member<std::vector<ShareKey>>(reply, "found");
}

std::unordered_set<ShareKey> keys_held_by_service(AppState& app, std::span<const ShareKey> keys) {
  std::unordered_set<ShareKey> held;
  while (!keys.empty()) {
    const auto slice = keys.first(std::min(keys.size(), most_keys_a_request));
    const auto found = attempt([&] { return ask_for_keys(app, slice); });
    if (!found) break;  // The next request would fare no better.
    held.insert(found->begin(), found->end());
    keys = keys.subspan(slice.size());
  }
  return held;
}

std::optional<Transcript> import_shared_transcript(AppState& app, const Episode& episode, const CancelFlag& cancel) {
  const Json reply =
      parse_reply(shared_transcripts.look_up(app, episode, cancel), {"source", "language", "segments", "translation"});
  Transcript transcript{
      .episode_id = episode.id,
      .source = "shared:" + read_member<std::string>(reply, "source"),
      .language = read_member<std::string>(reply, "language"),
      .segments = parse_segments(json_text(json_at(reply, "segments"))),
  };
  if (transcript.segments.empty()) return std::nullopt;
  const auto blobs = blobs_of(read_member<std::optional<SharedTranslation>>(reply, "translation"), transcript);
  save_transcript(*app.db.lock(), transcript, blobs);
  return transcript;
}

}  // namespace

std::optional<Transcript> fetch_shared_transcript(AppState& app, const Episode& episode, const CancelFlag& cancel) {
  return attempt([&] { return import_shared_transcript(app, episode, cancel); }).value_or(std::nullopt);
}

std::optional<Transcript> shared_transcript(AppState& app, const std::string& episode_id) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  return fetch_shared_transcript(app, episode, app.tasks.stopping());
}

std::vector<std::string> shared_exists(AppState& app, const std::vector<std::string>& episode_ids) {
  const auto considered = std::span(episode_ids).first(std::min(episode_ids.size(), most_episodes));
  const auto episodes = read_keys(*app.db.lock(), considered);
  std::vector<ShareKey> keys;
  for (const KeyedEpisode& episode : episodes) keys.insert(keys.end(), episode.keys.begin(), episode.keys.end());

  const auto held = keys_held_by_service(app, keys);
  std::vector<std::string> shared;
  for (const KeyedEpisode& episode : episodes) {
    if (std::ranges::any_of(episode.keys, [&](const ShareKey& key) { return held.contains(key); })) {
      shared.push_back(episode.id);
    }
  }
  return shared;
}

}  // namespace vorlane::transcripts
