#pragma once

#include <string_view>

#include "platform/files.h"

// Unpacks gzip-compressed tar archives into a fresh folder, which is created. Only regular files and folders are
// made, and of the permissions only the executable bit is kept. An archive with a link, a device, an absolute path
// or ".." is refused. After a failure the folder holds a part of the archive, for the caller to remove.
namespace vorlane::platform {

enum class Links {
  refused,
  /// Symbolic links to a plain name in their own folder are made after all, as shared libraries have them.
  to_siblings,
};

void unpack_archive(std::string_view bytes, const Path& folder);
void unpack_archive_file(const Path& file, const Path& folder, Links links = Links::refused);

}  // namespace vorlane::platform
