#pragma once

#include <string>

namespace vorlane::platform {

/// A library that is loaded when it is needed rather than at start. It stays for the rest of the run.
class SharedLibrary {
 public:
  /// Both throw the loader's text.
  explicit SharedLibrary(const std::string& name);
  void* symbol(const char* name) const;

 private:
  void* handle_;
};

}  // namespace vorlane::platform
