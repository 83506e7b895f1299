#include "media/youtube_player.h"

#include "base/json.h"
#include "core/stored_texts.h"

namespace vorlane::media {
namespace {

struct PlayerAnswer {
  int status = 0;
  /// None for a status that is no success.
  std::optional<Json> body;
};

PlayerAnswer ask(const net::Network& network, net::Request request) {
  try {
    net::Response response = network.http_client().send(std::move(request));
    if (!response.ok()) return {response.status()};
    return {response.status(), try_parse_json(response.text()).value_or(nullptr)};
  } catch (const net::NetworkError& failure) {
    throw Error("连不上 YouTube（国内需要设置代理）：{}", failure.what());
  }
}

}  // namespace

YoutubePlayer::YoutubePlayer(AppState& app) : network_(app.network) {
  if (const auto configuration = get_json_setting(*app.db.lock(), remote_config_row)) {
    apply_youtube_clients(*configuration);
  }
}

void YoutubePlayer::apply_youtube_clients(const Json& configuration) {
  if (auto profiles = read_client_profiles(configuration); !profiles.empty()) profiles_.set(std::move(profiles));
}

PlayerInfo YoutubePlayer::youtube_player_request(std::string_view video_id, const CancelFlag& cancel) const {
  // A profile that is turned away may still be told the details, though not the caption tracks.
  std::optional<PlayerInfo> details_only;
  std::optional<int> refusal;
  for (const ClientProfile& profile : profiles_.get()) {
    net::Request request = build_player_request(profile, video_id);
    request.cancel = cancel;
    const PlayerAnswer answer = ask(network_, std::move(request));
    if (!answer.body) {
      refusal = answer.status;
    } else if (auto info = read_player_info(*answer.body)) {
      const bool playable = text_at(*answer.body, "playabilityStatus", "status").value_or("OK") == "OK";
      if (playable || !info->caption_tracks.empty()) return std::move(*info);
      if (!details_only) details_only = std::move(info);
    }
  }
  if (details_only) return std::move(*details_only);
  if (refusal) throw Error("YouTube {}", *refusal);
  throw Error("YouTube 没有返回视频信息");
}

}  // namespace vorlane::media
