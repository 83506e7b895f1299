#pragma once

#include "library/maker/maker_feed.h"
#include "library/web.h"

namespace vorlane::library {

/// One source of the maker's feed mirror.
MakerFeed fetch_mirror_source(const Web& web, const std::string& source_id);

}  // namespace vorlane::library
