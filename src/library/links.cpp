#include "library/links.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/pattern.h"
#include "base/text.h"
#include "manifest/addresses.h"

namespace vorlane::library {

std::optional<std::string> brenik_source_url_regex(std::string_view address) {
  static const Pattern pattern(
      fmt::format("^https?://{}/sources/([A-Za-z0-9_-]+)/?$", Pattern::literal(manifest::mirror_host)));
  return pattern.capture(address);
}

std::optional<std::string> brenik_subdomain_regex(std::string_view address) {
  static const Pattern pattern(
      fmt::format(R"(^https?://([a-z0-9-]+)\.{}(?:/|$))", Pattern::literal(manifest::maker_domain)));
  auto label = pattern.capture(address);
  return label && std::ranges::count(manifest::maker_service_labels, *label) == 0 ? label : std::nullopt;
}

std::optional<std::string> youtube_video_id_regex(std::string_view address) {
  static const Pattern pattern(
      fmt::format(R"((?:{}/(?:watch\?(?:.*&)?v=|shorts/|live/|embed/)|{}/)([A-Za-z0-9_-]{{11}}))",
                  Pattern::literal(manifest::youtube_domain), Pattern::literal(manifest::youtube_short_domain)));
  return pattern.capture(address);
}

std::string mirror_source_url(std::string_view source_id) {
  return fmt::format("{}/sources/{}", manifest::mirror_origin, source_id);
}

std::string deep_read_site_url(std::string_view site_name) {
  return fmt::format("https://{}.{}/", site_name, manifest::maker_domain);
}

std::optional<std::string> maker_feed_url(std::string_view input) {
  const std::string text(trim(input));
  const std::string address = text.starts_with("http") ? text : "https://" + text;
  if (const auto source_id = brenik_source_url_regex(address)) return mirror_source_url(*source_id);
  if (const auto site_name = brenik_subdomain_regex(address)) return deep_read_site_url(*site_name);
  return std::nullopt;
}

std::string youtube_thumbnail_url(std::string_view video_id) {
  return fmt::format("{}/vi/{}/hqdefault.jpg", manifest::youtube_thumbnails, video_id);
}

std::string youtube_feed_url(std::string_view list) {
  return fmt::format("{}/feeds/videos.xml?{}", manifest::youtube_origin, list);
}

}  // namespace vorlane::library
