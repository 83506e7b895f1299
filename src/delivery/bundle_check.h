#pragma once

#include <string>

#include "delivery/page_bundles.h"
#include "delivery/publisher.h"

namespace vorlane::delivery {

/// Follows the maker's signed bundle manifest. Answers "none", "rollback", or "staged:" and the build.
/// The running page is not touched: what changes takes effect at the next start.
std::string ui_check(AppState& app, const Publisher& publisher, PageBundles& bundles);

}  // namespace vorlane::delivery
