#pragma once

#include "library/show.h"
#include "library/web.h"
#include "media/youtube_player.h"

namespace vorlane::library {

/// The video that a link opens on its own. None for a playlist that merely starts with one.
std::optional<std::string> single_video_id(std::string_view address);
Episode fetch_single_video(const Web& web, const media::YoutubePlayer& player, const std::string& video_id);

/// The id of the channel that a page belongs to.
std::string channel_of_page(std::string_view page);
/// The feed of a playlist, or of a channel's uploads. Any other page is fetched to find its channel.
std::string find_youtube_feed(const Web& web, const std::string& address);
/// For a feed of uploads, the channel's full feed, which also lists short videos.
std::optional<std::string> full_channel_feed(std::string_view feed_url);

}  // namespace vorlane::library
