#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::manifest {

struct Page {
  /// Of the file that was found, which need not be the one asked for.
  std::string_view path;
  std::string bytes;
};

/// A file of the embedded set. The page keeps its views in one document, so an unknown path yields the entry page.
std::optional<Page> find_embedded_page(std::string_view request_path);

}  // namespace vorlane::manifest
