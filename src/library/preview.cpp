#include "library/preview.h"

#include "base/attempt.h"
#include "base/json_reader.h"
#include "core/stored_texts.h"
#include "library/links.h"
#include "library/lists.h"
#include "library/resolve.h"
#include "library/store.h"

namespace vorlane::library {
namespace {

constexpr std::string_view show_blob = "show-json";
constexpr std::string_view time_blob = "fetched-at";

/// None for a text that is no record of a show.
std::optional<Show> read_stored_show(const std::string& text) {
  return attempt([&] {
    const Json json = parse_json(text);
    // The parser keeps only one of two members of the same name.
    if (json.is_object() && member_names(text).size() > json.size()) throw Error("a member given twice");
    return Show::from_json(json);
  });
}

}  // namespace

void to_json(OrderedJson& json, const ShowPage& page) {
  json = {{"show", page.show}, {"episodes", page.episodes}, {"fetchedAt", page.fetched_at}};
}

ShowPage preview_show(AppState& app, const media::YoutubePlayer& player, const std::string& input) {
  const ResolvedLink resolved = resolve_and_fetch_show(app, player, input);
  const Feed* const feed = std::get_if<Feed>(&resolved);
  if (feed == nullptr) throw Error("这是单集链接，不是频道");

  const Show& show = feed->show;
  const auto db = app.db.lock();
  upsert_episodes(*db, feed->episodes);
  const int64_t now = unix_milliseconds();
  attempt([&] {
    Transaction transaction(*db);
    put_blob(*db, show.id, show_blob, json_text(show));
    put_blob(*db, show.id, time_blob, std::to_string(now));
    transaction.commit();
  });
  return {show, query_episodes(*db, show.id, most_items), now};
}

std::optional<ShowPage> cached_show(AppState& app, const std::string& input) {
  const std::string id = show_id_of(maker_feed_url(input).value_or(std::string(trim(input))));
  const auto db = app.db.lock();
  const auto show = read_stored_show(fetch_blob(*db, id, show_blob).value_or(""));
  if (!show) return std::nullopt;

  const int64_t fetched_at = parse_signed_number<int64_t>(fetch_blob(*db, id, time_blob).value_or("")).value_or(0);
  auto episodes = query_episodes(*db, id, most_items);
  if (episodes.empty()) return std::nullopt;
  return ShowPage{*show, std::move(episodes), fetched_at};
}

}  // namespace vorlane::library
