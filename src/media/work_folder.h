#pragma once

#include "core/app_state.h"
#include "platform/files.h"

namespace vorlane::media {

/// A job's private scratch folder under "work". It goes when this does, and `clear_temp` spares it until then.
class [[nodiscard]] WorkFolder {
 public:
  explicit WorkFolder(const AppState& app);
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder() { platform::remove_quietly(path_); }

  const Path& path() const { return path_; }

 private:
  Path path_;
  platform::FolderLock in_use_;
};

/// Removes what interrupted jobs left in "work". Running jobs keep their folders, also those of another instance.
void clear_temp(AppState& app);

}  // namespace vorlane::media
