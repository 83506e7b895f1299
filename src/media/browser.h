#pragma once

#include <optional>
#include <string_view>

namespace vorlane::media {

/// A browser whose YouTube login the download tool can borrow.
struct Browser {
  /// As the page and the tool know it.
  std::string_view id;
  std::string_view name;
};

inline std::optional<Browser> find_browser(std::string_view id) {
  constexpr Browser browsers[] = {{"chrome", "Chrome"}, {"edge", "Edge"}, {"firefox", "Firefox"}, {"brave", "Brave"}};
  for (const Browser& browser : browsers) {
    if (browser.id == id) return browser;
  }
  return std::nullopt;
}

}  // namespace vorlane::media
