#pragma once

#include <functional>

namespace vorlane::shell {

/// Has the window's thread call `leave` whenever the system asks the process to end: SIGTERM (a logout, a `kill`),
/// SIGINT (a terminal's Ctrl+C) or SIGHUP (its window closed).
void leave_on_signals(const std::function<void()>& leave);

/// The same for a process without a window, where a thread of its own answers the signals.
void leave_on_signals_without_window(const std::function<void()>& leave);

}  // namespace vorlane::shell
