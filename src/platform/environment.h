#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorlane::platform {

/// Environment variables as a value: read once at start, consulted from any thread, and handed on to children.
struct Environment {
  static Environment of_this_process();

  std::optional<std::string> get(std::string_view name) const;
  Environment with(const std::string& name, std::string value) const;

  std::map<std::string, std::string, std::less<>> variables;
};

}  // namespace vorlane::platform
