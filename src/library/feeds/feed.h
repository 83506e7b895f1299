#pragma once

#include "library/show.h"
#include "library/web.h"

namespace vorlane::library {

/// Reads a show of any kind but the maker's own.
Feed fetch_feed(const Web& web, const std::string& address, std::string_view kind = show_kind::podcast);

/// An RSS or Atom document. Whatever it lacks is left empty.
Feed parse_feed_xml(std::string_view document, const std::string& feed_url, size_t item_cap = most_items);

}  // namespace vorlane::library
