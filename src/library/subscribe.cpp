#include "library/subscribe.h"

#include "base/json.h"
#include "library/resolve.h"
#include "library/store.h"

namespace vorlane::library {

void to_json(OrderedJson& json, const SubscribeResult& result) {
  json = {{"show", result.show}, {"episode", result.episode}};
}

SubscribeResult add_subscription(AppState& app, const media::YoutubePlayer& player, const std::string& input) {
  const ResolvedLink resolved = resolve_and_fetch_show(app, player, input);
  if (const auto* episode = std::get_if<Episode>(&resolved)) return {.episode = *episode};
  const Feed& feed = std::get<Feed>(resolved);
  upsert_show(*app.db.lock(), feed.show, feed.episodes);
  return {.show = feed.show};
}

}  // namespace vorlane::library
