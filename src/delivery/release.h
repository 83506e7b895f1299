#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::delivery {

/// A published version of the application, with its executable for one platform.
struct Release {
  std::string version;
  std::string notes;
  std::string url;
  std::string signature;
};

/// Reads "latest.json". None unless it offers a version above the one that is running.
std::optional<Release> read_newer_release(std::string_view text, std::string_view running_version,
                                          std::string_view platform);

}  // namespace vorlane::delivery
