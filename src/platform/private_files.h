#pragma once

#include <string_view>

#include "base/clock.h"
#include "platform/environment.h"
#include "platform/files.h"

// Temporary files that other users of the machine can neither read nor plant.
namespace vorlane::platform {

/// This user's own folder of that name for temporary files, made when it is missing.
/// None when something is there that another user owns or could have written to.
std::optional<Path> private_temporary_folder(const Environment& environment, std::string_view name);

/// A file that only this user can read, and that goes when this does.
class PrivateFile {
 public:
  PrivateFile(const Path& folder, std::string_view bytes);
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;
  ~PrivateFile() { remove_quietly(path_); }

  const Path& path() const { return path_; }

 private:
  Path path_;
};

/// For what a run that was cut short has left behind.
void remove_files_older_than(const Path& folder, Duration age);

}  // namespace vorlane::platform
