#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/network.h"

namespace vorlane::library {

/// What an episode's page on one of the maker's deep-read sites holds.
struct DeepReadPage {
  std::optional<std::string> audio;
  /// The Chinese article, as HTML.
  std::optional<std::string> article;
  /// Plain text.
  std::optional<std::string> transcript;
};

/// Anything shorter, in bytes, is a placeholder.
inline constexpr size_t shortest_article = 41;

DeepReadPage fetch_deep_read_page(const net::Network& network, const std::string& address,
                                  const CancelFlag& cancel = {});
DeepReadPage parse_deep_read_page(std::string_view html);

}  // namespace vorlane::library
