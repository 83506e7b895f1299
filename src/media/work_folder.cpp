#include "media/work_folder.h"

#include "base/random.h"

namespace vorlane::media {
namespace {

/// Holding the parent keeps `clear_temp` from seeing the folder before it is locked.
platform::FolderLock create_locked(const Path& folder) {
  platform::create_folders(folder.parent_path());
  const platform::FolderLock parent(folder.parent_path());
  platform::create_private_folder(folder);
  return platform::FolderLock(folder);
}

}  // namespace

WorkFolder::WorkFolder(const AppState& app)
    : path_(app.work_folder() / random_token()), in_use_(create_locked(path_)) {}

void clear_temp(AppState& app) {
  if (!platform::is_folder(app.work_folder())) return;
  const platform::FolderLock parent(app.work_folder());
  for (const Path& entry : platform::list_folder(app.work_folder())) {
    if (!platform::FolderLock::is_held(entry)) platform::remove_path(entry);
  }
}

}  // namespace vorlane::media
