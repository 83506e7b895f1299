#include "media/client_profile.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/json.h"
#include "manifest/addresses.h"

namespace vorlane::media {
namespace {

constexpr Duration answer_limit = 30s;
constexpr double highest_sdk = 1000;

void add_identity(net::Request& request, const char* client_number, std::string user_agent) {
  request.headers.push_back({"X-YouTube-Client-Name", client_number});
  request.headers.push_back({"User-Agent", std::move(user_agent)});
}

}  // namespace

std::vector<ClientProfile> built_in_client_profiles() {
  return {{"ANDROID", "21.26.364", 30}, {"ANDROID", "20.10.38", 0}, {"ANDROID_VR", "1.65.10", 32}};
}

std::vector<ClientProfile> read_client_profiles(const Json& configuration) {
  std::vector<ClientProfile> profiles;
  for (const Json& element : elements_at(configuration, "youtubeClients")) {
    const auto name = text_at(element, "name");
    const auto version = text_at(element, "version");
    const auto sdk = number_at(element, "sdk");
    if (name && version && sdk) {
      profiles.push_back({*name, *version, static_cast<int>(std::clamp(*sdk, 0.0, highest_sdk))});
    }
  }
  return profiles;
}

net::Request build_player_request(const ClientProfile& profile, std::string_view video_id) {
  net::Request request{
      .method = net::Method::post,
      .url = std::string(manifest::youtube_player),
      .headers = {{"Content-Type", "application/json"},
                  {"Origin", std::string(manifest::youtube_origin)},
                  {"X-YouTube-Client-Version", profile.version}},
      .time_limit = answer_limit,
  };
  // In English, because the original audio track is recognised by its name.
  Json client{{"clientName", profile.name}, {"clientVersion", profile.version}, {"hl", "en"}};
  if (profile.sdk > 0) client["androidSdkVersion"] = profile.sdk;

  if (profile.name == "ANDROID") {
    add_identity(request, "3",
                 fmt::format("com.google.android.youtube/{} (Linux; U; Android 11) gzip", profile.version));
  } else if (profile.name == "ANDROID_VR") {
    add_identity(request, "28",
                 fmt::format("com.google.android.apps.youtube.vr.oculus/{} "
                             "(Linux; U; Android 12L; eureka-user Build/SQ3A.220605.009.A1) gzip",
                             profile.version));
    client.update({{"deviceMake", "Oculus"}, {"deviceModel", "Quest 3"}});
  }

  request.body = json_text(
      Json{{"videoId", video_id}, {"context", {{"client", client}}}, {"contentCheckOk", true}, {"racyCheckOk", true}});
  return request;
}

}  // namespace vorlane::media
