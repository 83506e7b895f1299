#pragma once

#include <string>
#include <string_view>

#include "delivery/bundle_state.h"

namespace vorlane::delivery {

/// The maker's offer of a page bundle, or the order to give up every bundle.
struct BundleManifest {
  Build build = 0;
  /// The version of the application that the bundle is made for.
  std::string shell;
  std::string url;
  std::string sha256;
  uint64_t size = 0;
  /// The share of installations that take the build, in percent.
  uint8_t rollout = 0;
  bool rollback = false;
};

BundleManifest read_bundle_manifest(std::string_view text);

}  // namespace vorlane::delivery
