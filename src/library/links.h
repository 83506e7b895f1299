#pragma once

#include <optional>
#include <string>
#include <string_view>

// Recognises and makes the addresses that several readers share.
namespace vorlane::library {

/// The source id in a link to the maker's feed mirror.
std::optional<std::string> brenik_source_url_regex(std::string_view address);
/// The site name in a link to one of the maker's deep-read sites.
std::optional<std::string> brenik_subdomain_regex(std::string_view address);
std::optional<std::string> youtube_video_id_regex(std::string_view address);

std::string mirror_source_url(std::string_view source_id);
std::string deep_read_site_url(std::string_view site_name);
/// The feed address that a pasted text stands for, when it is a link to one of the maker's sources.
std::optional<std::string> maker_feed_url(std::string_view input);

std::string youtube_thumbnail_url(std::string_view video_id);
/// `list` is the query: a playlist or a channel.
std::string youtube_feed_url(std::string_view list);

}  // namespace vorlane::library
