#include "library/deep_read_detail.h"

#include "base/attempt.h"
#include "core/episode.h"
#include "core/stored_texts.h"
#include "library/deep_read_page.h"
#include "library/markdown.h"
#include "library/web.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

std::optional<std::string> fetch_rewrite(const Web& web, std::string_view entry_id) {
  const Json answer =
      web.json(fmt::format("{}/api/entry/{}/rewrite", manifest::mirror_origin, net::percent_encode(entry_id)));
  if (text_at(answer, "status") != "ready") return std::nullopt;
  std::string html = text_at(answer, "rewrite", "bodyHtml").value_or("");
  if (html.empty()) html = markdown_to_html(text_at(answer, "rewrite", "body").value_or(""));
  return html.size() >= shortest_article ? std::optional(html) : std::nullopt;
}

DeepReadDetail fetch_detail(const Web& web, const Episode& episode) {
  if (episode.transcript_type == transcript_type::lexivault || episode.transcript_type == transcript_type::mirror) {
    return {.deep_read = fetch_rewrite(web, episode.guid)};
  }
  if (!episode.link) throw Error("这集没有网页");
  const DeepReadPage page = fetch_deep_read_page(web.network, *episode.link, web.cancel);
  return {page.audio, page.article};
}

}  // namespace

void to_json(OrderedJson& json, const DeepReadDetail& detail) {
  json = {{"audio", detail.audio}, {"deepRead", detail.deep_read}, {"transcript", nullptr}};
}

DeepReadDetail brenik_detail(AppState& app, const std::string& episode_id) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  DeepReadDetail detail = fetch_detail(Web::of(app), episode);

  // What was fetched is worth showing even when it cannot be kept.
  const auto db = app.db.lock();
  if (detail.audio) {
    attempt([&] {
      db->prepare("UPDATE episodes SET audio_url=?2 WHERE id=?1 AND audio_url IS NULL").run(episode_id, detail.audio);
    });
  }
  if (detail.deep_read) attempt([&] { put_blob(*db, episode_id, "deep-read", *detail.deep_read); });
  return detail;
}

}  // namespace vorlane::library
