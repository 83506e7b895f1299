#pragma once

#include <optional>
#include <string>

#include "platform/this_process.h"

namespace vorlane::shell {

struct WindowOptions {
  enum class Control { user, web_driver };

  platform::Launch launch;
  Control control = Control::user;
  /// For what the page itself loads from other machines, in place of the system's proxy.
  std::optional<std::string> proxy;
};

}  // namespace vorlane::shell
