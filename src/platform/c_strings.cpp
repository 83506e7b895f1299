#include "platform/c_strings.h"

#include <fmt/core.h>

#include "base/error.h"

namespace vorlane::platform {

CStrings::CStrings(const Path& program, const std::vector<std::string>& arguments) : texts_{program} {
  texts_.insert(texts_.end(), arguments.begin(), arguments.end());
}

CStrings::CStrings(const Environment& environment) {
  for (const auto& [name, value] : environment.variables) texts_.push_back(fmt::format("{}={}", name, value));
}

char* const* CStrings::get() {
  pointers_.clear();
  for (std::string& text : texts_) {
    if (text.find('\0') != std::string::npos) throw SystemError(EINVAL);
    pointers_.push_back(text.data());
  }
  pointers_.push_back(nullptr);
  return pointers_.data();
}

}  // namespace vorlane::platform
