#pragma once

#include <variant>

#include "core/app_state.h"
#include "library/show.h"
#include "media/youtube_player.h"

namespace vorlane::library {

/// A show, which is not stored yet, or a single episode, which is.
using ResolvedLink = std::variant<Feed, Episode>;

/// Works out what a pasted text points at, and reads it.
ResolvedLink resolve_and_fetch_show(AppState& app, const media::YoutubePlayer& player, std::string_view input);

/// The address of the feed that the page at `address` links to.
std::string announced_feed(std::string_view page, const std::string& address);

}  // namespace vorlane::library
