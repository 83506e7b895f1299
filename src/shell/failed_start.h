#pragma once

#include <string>

namespace vorlane::shell {

/// Tells the listener why the application cannot start, and returns once the dialog is closed. Without a window system
/// it does nothing, since there is nowhere to show it.
void show_failed_start(const std::string& reason);

}  // namespace vorlane::shell
