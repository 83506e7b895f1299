#pragma once

namespace vorlane::platform {

/// The cores that this process may use, not counting their second hardware threads. At least one.
int count_cores();

}  // namespace vorlane::platform
