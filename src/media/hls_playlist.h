#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/url.h"

namespace vorlane::media {

enum class HlsResource { playlist, segment };

using LinkRewriter = std::function<std::string(HlsResource, const net::Url&)>;

/// The playlist with a replacement for each of its web links, which are resolved against `base` first.
/// Keys and initialisation sections count as segments.
std::string rewrite_playlist(std::string_view playlist, const net::Url& base, const LinkRewriter& rewrite);

}  // namespace vorlane::media
