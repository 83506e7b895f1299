#pragma once

#include <functional>

namespace vorlane::shell {

/// Has the window's thread call `leave`, which must end the process, once the display has gone, as at a logout.
/// Left alone, the toolkit would end the process at once, before it could finish its writes.
void leave_on_display_loss(std::function<void()> leave);

}  // namespace vorlane::shell
