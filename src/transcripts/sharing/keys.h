#pragma once

#include <string>
#include <vector>

#include "core/episode.h"

namespace vorlane::transcripts {

/// A name under which the sharing service files an episode, the same on every installation.
using ShareKey = std::string;

/// Up to four, the most telling first. An episode without any cannot be shared.
std::vector<ShareKey> share_keys(const Episode& episode);

std::string share_key_query(const std::vector<ShareKey>& keys);

}  // namespace vorlane::transcripts
