#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"

namespace vorlane::platform {

/// A command line or an environment in the form that starting a program takes. Refuses a text that holds NUL.
class CStrings {
 public:
  CStrings(const Path& program, const std::vector<std::string>& arguments);
  explicit CStrings(const Environment& environment);

  char* const* get();

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

}  // namespace vorlane::platform
