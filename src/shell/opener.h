#pragma once

#include <string>

#include "platform/files.h"

// Both return at once, and belong to the window's thread.
namespace vorlane::shell {

/// The target is an address or an absolute path.
void open_with_system(const std::string& target);

/// Selects the file in the file manager, or opens its folder where the file manager cannot be asked to.
void reveal_in_file_manager(const Path& file);

}  // namespace vorlane::shell
