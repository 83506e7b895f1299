#include "library/directory.h"

#include "base/optional.h"
#include "base/pattern.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

std::optional<PodcastSearchResult> parse_apple_search_result(const Json& value) {
  const auto title = text_at(value, "collectionName");
  const auto feed_url = text_at(value, "feedUrl");
  if (!title || !feed_url) return std::nullopt;
  return PodcastSearchResult{
      .title = *title,
      .author = text_at(value, "artistName").value_or(""),
      .cover = first_of(text_at(value, "artworkUrl600"), text_at(value, "artworkUrl100")),
      .feed_url = *feed_url,
      .genre = text_at(value, "primaryGenreName"),
      .episodes = integer_at(value, "trackCount"),
  };
}

}  // namespace

void to_json(OrderedJson& json, const PodcastSearchResult& result) {
  json = {
      {"title", result.title},      {"author", result.author}, {"cover", result.cover},
      {"feedUrl", result.feed_url}, {"genre", result.genre},   {"episodes", result.episodes},
  };
}

std::vector<PodcastSearchResult> apple_podcast_search(const Web& web, std::string_view term,
                                                      const std::optional<std::string>& country) {
  const Json answer = web.json(fmt::format("{}/search?media=podcast&entity=podcast&limit=25&country={}&term={}",
                                           manifest::podcast_directory, net::percent_encode(country.value_or("US")),
                                           net::percent_encode(term)));
  std::vector<PodcastSearchResult> results;
  for (const Json& value : elements_at(answer, "results")) {
    if (auto result = parse_apple_search_result(value)) results.push_back(std::move(*result));
  }
  return results;
}

std::vector<PodcastSearchResult> search_podcasts(AppState& app, const std::string& term,
                                                 const std::optional<std::string>& country) {
  return apple_podcast_search(Web::of(app), term, country);
}

std::string look_up_feed_url(const Web& web, std::string_view link) {
  static const Pattern apple_id(R"(/id(\d+))");
  const auto id = apple_id.capture(link);
  if (!id) throw Error("无法识别 Apple Podcasts 链接");
  const net::Request request{
      .url = fmt::format("{}/lookup?id={}&entity=podcast", manifest::podcast_directory, *id),
      .cancel = web.cancel,
  };
  const auto feed_url = text_at(web.network.http_client().send(request).json(), "results", 0, "feedUrl");
  if (!feed_url) throw Error("这档节目没有公开 RSS（可能是 Apple 独家）");
  return *feed_url;
}

}  // namespace vorlane::library
