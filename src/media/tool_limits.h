#pragma once

#include "base/clock.h"

namespace vorlane::media {

/// How long the download tool may take. An audio download has no limit; it can be cancelled.
struct ToolLimits {
  Duration format_listing = 90s;
  /// Leaves the user time to unlock the keyring that guards the browser's cookies.
  Duration subscription_import = 120s;
};

}  // namespace vorlane::media
