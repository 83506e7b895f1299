#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"

namespace vorlane::test {

/// A folder that goes with all that it holds. Paths are relative to it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { platform::remove_quietly(path_); }

  const Path& path() const { return path_; }

  /// Creates the file's folders too.
  Path write(const Path& file, std::string_view bytes) const;
  /// An executable shell script.
  Path write_script(const Path& file, std::string_view commands) const;

  /// A clean environment with this folder as the home.
  platform::Environment environment() const;

 private:
  Path path_;
};

std::vector<std::string> names_in(const Path& folder);

}  // namespace vorlane::test
