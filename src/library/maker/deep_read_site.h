#pragma once

#include "library/maker/maker_feed.h"
#include "library/web.h"

namespace vorlane::library {

/// Its episodes have no audio yet; that is found later, on each one's page.
MakerFeed fetch_deep_read_site(const Web& web, const std::string& site_name);
/// The show, without episodes.
MakerFeed read_front_page(std::string_view page, const std::string& site_name);

}  // namespace vorlane::library
