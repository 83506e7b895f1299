#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/url.h"
#include "platform/files.h"

namespace vorlane::harness {

struct Options {
  /// Throws `CannotStart` with the usage for anything it does not know.
  static Options parse(const std::vector<std::string>& arguments);

  bool window = false;
  std::optional<net::Url> outside;
  std::vector<Path> tool_folders;
  std::optional<std::string> update_key;
};

}  // namespace vorlane::harness
