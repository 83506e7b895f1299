#include "library/full_notes.h"

#include "base/attempt.h"
#include "base/utf8.h"
#include "core/stored_texts.h"
#include "library/feeds/xiaoyuzhou.h"

namespace vorlane::library {
namespace {

/// Empty when a source was reached and had nothing better.
constexpr std::string_view notes_blob = "notes-full";
constexpr size_t clearly_longer = 40;

/// The longest that the sources have; none when no source was reached.
std::optional<std::string> fetch_notes(const Web& web, const media::YoutubePlayer& player, const Episode& episode) {
  std::optional<std::string> longest;
  if (episode.video_id) {
    const auto video = attempt([&] { return player.youtube_player_request(*episode.video_id, web.cancel); });
    if (video) longest = trim(video->description).empty() ? "" : video->description;
  }
  if (episode.link && is_xiaoyuzhou_episode(*episode.link)) {
    const auto notes = attempt([&] { return fetch_xiaoyuzhou_episode(web, *episode.link).notes.value_or(""); });
    if (notes && (!longest || count_characters(*notes) > count_characters(*longest))) longest = notes;
  }
  return longest;
}

}  // namespace

std::optional<std::string> full_notes(AppState& app, const media::YoutubePlayer& player,
                                      const std::string& episode_id) {
  auto notes = fetch_blob(*app.db.lock(), episode_id, notes_blob);
  if (!notes) {
    const Episode episode = require_episode(*app.db.lock(), episode_id);
    notes = fetch_notes(Web::of(app), player, episode);
    if (!notes) return std::nullopt;
    if (count_characters(*notes) <= count_characters(episode.notes.value_or("")) + clearly_longer) notes->clear();
    put_blob(*app.db.lock(), episode_id, notes_blob, *notes);
  }
  return notes->empty() ? std::nullopt : notes;
}

}  // namespace vorlane::library
