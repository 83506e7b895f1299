#include "library/source.h"

#include "base/attempt.h"
#include "core/stored_texts.h"
#include "library/feeds/feed.h"
#include "library/links.h"
#include "library/maker/deep_read_site.h"
#include "library/maker/mirror.h"

namespace vorlane::library {
namespace {

MakerFeed fetch_maker_feed(const Web& web, const std::string& link) {
  if (const auto source_id = brenik_source_url_regex(link)) return fetch_mirror_source(web, *source_id);
  if (const auto site_name = brenik_subdomain_regex(link)) return fetch_deep_read_site(web, *site_name);
  throw Error("不是精读频道");
}

void cache_titles(Database& db, const MakerFeed& feed) {
  Transaction transaction(db);
  for (const auto& [title, chinese] : feed.title_pairs)
    put_tr_cache(db, tr_cache_key(simplified_chinese, title), chinese);
  transaction.commit();
}

}  // namespace

Feed fetch_brenik_source(AppState& app, const std::string& link, std::string_view kind, const CancelFlag& cancel) {
  const Web web{app.network, cancel};
  if (kind != show_kind::brenik) return fetch_feed(web, link, kind);
  MakerFeed feed = fetch_maker_feed(web, link);
  attempt([&] { cache_titles(*app.db.lock(), feed); });
  return {std::move(feed.show), std::move(feed.episodes)};
}

}  // namespace vorlane::library
