#include "media/player_info.h"

#include "base/json.h"
#include "base/text.h"

namespace vorlane::media {
namespace {

std::optional<std::string> read_audio_language(const Json& answer) {
  for (const Json& format : elements_at(answer, "streamingData", "adaptiveFormats")) {
    const Json& track = json_at(format, "audioTrack");
    if (!contains(to_ascii_lower(text_at(track, "displayName").value_or("")), "original")) continue;
    const std::string id = text_at(track, "id").value_or("");  // such as "en-US.4"
    if (std::string language = id.substr(0, id.find('.')); !language.empty()) return language;
  }
  return std::nullopt;
}

std::vector<CaptionTrack> read_caption_tracks(const Json& answer) {
  std::vector<CaptionTrack> tracks;
  for (const Json& track : elements_at(answer, "captions", "playerCaptionsTracklistRenderer", "captionTracks")) {
    const auto url = text_at(track, "baseUrl");
    if (!url) continue;
    tracks.push_back({
        .url = *url,
        .language = text_at(track, "languageCode").value_or("und"),
        .automatic = text_at(track, "kind") == "asr",
    });
  }
  return tracks;
}

}  // namespace

std::optional<PlayerInfo> read_player_info(const Json& answer) {
  const Json& details = json_at(answer, "videoDetails");
  if (!details.is_object()) return std::nullopt;
  return PlayerInfo{
      .title = text_at(details, "title").value_or(""),
      .author = text_at(details, "author").value_or(""),
      .length = parse_number<uint32_t>(text_at(details, "lengthSeconds").value_or("")),
      .description = text_at(details, "shortDescription").value_or(""),
      .audio_language = read_audio_language(answer),
      .caption_tracks = read_caption_tracks(answer),
  };
}

}  // namespace vorlane::media
