#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "platform/environment.h"
#include "platform/files.h"

// Temporary files that other users of the machine can neither read nor plant.
namespace vorlane::platform {

/// This user's folder for temporary files, kept for the run: in the session's runtime folder when there is one,
/// else made fresh under a random name, so that no other user can have made it first or put a link in its place.
/// Made at its first use.
class PrivateTemporaryFolder {
 public:
  PrivateTemporaryFolder(const Environment& environment, std::string_view name)
      : environment_(environment), name_(name) {}

  /// None when the folder that the system made is not this user's alone.
  std::optional<Path> path() const;

 private:
  std::optional<Path> make() const;

  const Environment& environment_;
  const std::string name_;
  mutable std::mutex mutex_;
  mutable std::optional<Path> path_;
};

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
