#pragma once

#include "base/xml.h"
#include "library/show.h"

namespace vorlane::library {

/// Items that cannot be played are passed over, but count towards the cap.
Feed read_rss(XmlElement root, const std::string& feed_url, size_t item_cap);

}  // namespace vorlane::library
