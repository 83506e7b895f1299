#include "platform/environment.h"

#include <unistd.h>

namespace vorlane::platform {

Environment Environment::of_this_process() {
  Environment environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view assignment = *entry;
    if (const size_t equals = assignment.find('='); equals != std::string_view::npos) {
      environment.variables.emplace(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
  }
  return environment;
}

std::optional<std::string> Environment::get(std::string_view name) const {
  const auto found = variables.find(name);
  if (found == variables.end()) return std::nullopt;
  return found->second;
}

Environment Environment::with(const std::string& name, std::string value) const {
  Environment changed = *this;
  changed.variables[name] = std::move(value);
  return changed;
}

}  // namespace vorlane::platform
