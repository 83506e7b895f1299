#include "library/refresh.h"

#include <algorithm>

#include "base/json.h"
#include "base/scope_exit.h"
#include "library/lists.h"
#include "library/source.h"
#include "library/store.h"

namespace vorlane::library {
namespace {

constexpr size_t reads_at_once = 6;

/// Answers how many of the episodes are new.
size_t store_refreshed(Database& db, const Feed& feed) {
  // A show that the user removed while it was being read must not come back.
  require_show(db, feed.show.id);
  Statement look_up = db.prepare("SELECT 1 FROM episodes WHERE id=?1");
  const size_t added =
      std::ranges::count_if(feed.episodes, [&](const Episode& each) { return !look_up.value<int>(each.id); });
  upsert_show(db, feed.show, feed.episodes);
  return added;
}

}  // namespace

void to_json(OrderedJson& json, const RefreshSummary& summary) {
  json = {{"shows", summary.shows}, {"newEpisodes", summary.new_episodes}, {"skipped", summary.skipped}};
}

Show Refresher::refresh_show(const std::string& id) {
  const Show stored = require_show(*app_.db.lock(), id);
  const Feed feed = read_again(stored, app_.tasks.stopping());
  store_refreshed(*app_.db.lock(), feed);
  return feed.show;
}

RefreshSummary Refresher::refresh_all() {
  if (refresh_running_.exchange(true)) return {.skipped = true};
  const ScopeExit clear_flag([&] { refresh_running_ = false; });

  const std::vector<Show> shows = query_shows(*app_.db.lock());
  std::vector<std::optional<Feed>> feeds(shows.size());
  parallel_for(shows.size(), reads_at_once, [&](size_t index) {
    app_.tasks.stopping().throw_if_set();
    feeds[index] = refresh_show_with_timeout(shows[index]);
  });

  RefreshSummary summary;
  bool disk_was_full = false;
  for (const auto& feed : feeds) {
    if (!feed) continue;
    try {
      summary.new_episodes += store_refreshed(*app_.db.lock(), *feed);
      ++summary.shows;
    } catch (const DiskFull&) {
      disk_was_full = true;   // A smaller show may still fit.
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): a show removed while it was read is passed over
    }
  }
  // Counts would tell the user that all went well.
  if (disk_was_full) throw DiskFull();
  return summary;
}

Feed Refresher::read_again(const Show& stored, const CancelFlag& cancel) {
  Feed feed = fetch_brenik_source(app_, stored.feed_url, stored.kind, cancel);
  feed.show.id = stored.id;
  feed.show.kind = stored.kind;
  return feed;
}

std::optional<Feed> Refresher::refresh_show_with_timeout(const Show& stored) {
  try {
    return read_again(stored, CancelFlag::after(read_limit_));
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace vorlane::library
