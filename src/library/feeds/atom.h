#pragma once

#include "base/xml.h"
#include "library/show.h"

namespace vorlane::library {

/// Short videos are passed over, but count towards the cap.
Feed read_atom(XmlElement root, const std::string& feed_url, size_t item_cap);

}  // namespace vorlane::library
