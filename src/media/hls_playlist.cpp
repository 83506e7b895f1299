#include "media/hls_playlist.h"

#include <fmt/core.h>

#include <utility>

#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::media {

// Only the tags tell what a link leads to: YouTube's segment addresses contain ".m3u8" too.
std::string rewrite_playlist(std::string_view playlist, const net::Url& base, const LinkRewriter& rewrite) {
  static const Pattern names_playlist("^#EXT-X-(STREAM-INF|I-FRAME-STREAM-INF|MEDIA|RENDITION-REPORT):");
  static const Pattern link_attribute(R"re(([:,])URI="([^"]*)")re");
  const auto replacement = [&](HlsResource resource, std::string_view link) {
    const auto url = base.resolve(link);
    return url && url->is_http() ? rewrite(resource, *url) : std::string(link);
  };

  std::string rewritten;
  HlsResource announced = HlsResource::segment;
  for (const std::string_view untrimmed : split_lines(playlist)) {
    const std::string_view line = trim(untrimmed);
    if (line.starts_with("#EXT")) {
      const HlsResource named = names_playlist.found_in(line) ? HlsResource::playlist : HlsResource::segment;
      if (line.starts_with("#EXT-X-STREAM-INF:")) announced = named;
      rewritten += link_attribute.replace_all(line, [&](const Pattern::Match& match) {
        return fmt::format("{}URI=\"{}\"", match[1], replacement(named, match[2]));
      });
    } else if (line.empty() || line.starts_with('#')) {
      rewritten += line;
    } else {
      rewritten += replacement(std::exchange(announced, HlsResource::segment), line);
    }
    rewritten += '\n';
  }
  return rewritten;
}

}  // namespace vorlane::media
