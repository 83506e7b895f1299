#include "base/text.h"
#include "fuzz/targets.h"
#include "media/hls_playlist.h"

namespace vorlane::fuzz {

void playlists(std::string_view input) {
  const auto base = net::Url::parse("https://video.example/streams/main.m3u8?key=1");
  const std::string rewritten = media::rewrite_playlist(input, base, [](media::HlsResource, const net::Url& link) {
    require(link.is_http(), "only web links are relayed");
    require(link.text.find_first_of("\r\n") == std::string::npos, "a link cannot add a line to a request");
    return "relayed";
  });
  require(split_lines(rewritten).size() == split_lines(input).size(), "every line keeps its place");
}

}  // namespace vorlane::fuzz
