#pragma once

#include <optional>

#include "platform/environment.h"
#include "platform/files.h"

// The user's folders, by the XDG conventions.
namespace vorlane::platform {

std::optional<Path> home_folder(const Environment& environment);

/// Where applications keep their data and their caches. These throw when there is no home to put them in.
Path user_data_folder(const Environment& environment);
Path user_cache_folder(const Environment& environment);

/// None unless the folder exists.
std::optional<Path> user_downloads_folder(const Environment& environment);
std::optional<Path> user_desktop_folder(const Environment& environment);

}  // namespace vorlane::platform
