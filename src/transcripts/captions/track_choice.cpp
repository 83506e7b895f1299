#include "transcripts/captions/track_choice.h"

#include <algorithm>
#include <tuple>

#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::transcripts {
namespace {

using media::CaptionTrack;

/// The first track of the lowest rank.
const CaptionTrack* best_track(const media::PlayerInfo& video, const auto& rank) {
  return video.caption_tracks.empty() ? nullptr : &*std::ranges::min_element(video.caption_tracks, {}, rank);
}

std::optional<std::string> spoken_language(const media::PlayerInfo& video, std::string_view episode_title) {
  if (video.audio_language) return language_part(*video.audio_language);
  // A dubbed video has an automatic track for each of its languages.
  if (std::ranges::count_if(video.caption_tracks, &CaptionTrack::automatic) == 1) {
    return language_part(std::ranges::find_if(video.caption_tracks, &CaptionTrack::automatic)->language);
  }
  if (auto language = guess_script_language(video.title)) return language;
  return guess_script_language(episode_title);
}

bool is_traditional(std::string_view code) {
  static const Pattern traditional("(?i)^zh[-_](hant|tw|hk|mo)");
  return traditional.found_in(code);
}

}  // namespace

std::string language_part(std::string_view code) {
  return to_ascii_lower(code.substr(0, code.find_first_of("-_")));
}

std::optional<std::string> guess_script_language(std::string_view text) {
  static const Pattern kana(R"([\x{3040}-\x{30FF}])");
  static const Pattern hangul(R"([\x{AC00}-\x{D7AF}])");
  static const Pattern two_ideographs(R"((?s)[\x{4E00}-\x{9FFF}].*[\x{4E00}-\x{9FFF}])");
  if (kana.found_in(text)) return "ja";
  if (hangul.found_in(text)) return "ko";
  if (two_ideographs.found_in(text)) return "zh";
  return std::nullopt;
}

const CaptionTrack* choose_caption_track(const media::PlayerInfo& video, std::string_view episode_title) {
  const auto preferred = spoken_language(video, episode_title);
  return best_track(video, [&](const CaptionTrack& track) {
    const std::string language = language_part(track.language);
    const bool is_spoken = language == preferred;
    return std::tuple(!is_spoken, !is_spoken && language != "en", track.automatic);
  });
}

const CaptionTrack* choose_chinese_track(const media::PlayerInfo& video) {
  const CaptionTrack* best = best_track(video, [](const CaptionTrack& track) {
    return std::tuple(language_part(track.language) != "zh", track.automatic, is_traditional(track.language));
  });
  return best && language_part(best->language) == "zh" ? best : nullptr;
}

}  // namespace vorlane::transcripts
