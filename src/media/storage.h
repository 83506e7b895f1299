#pragma once

#include <cstdint>
#include <string>

#include "base/json_fwd.h"
#include "core/app_state.h"

namespace vorlane::media {

/// Sizes in bytes.
struct StorageInfo {
  uint64_t downloads = 0;
  uint64_t models = 0;
  uint64_t library = 0;
  uint64_t temp = 0;
};

void to_json(OrderedJson& json, const StorageInfo& info);

StorageInfo storage_info(AppState& app);

/// Opens the folder "downloads" or "models"; for any other kind, the data folder.
void open_data_folder(AppState& app, const std::string& kind);

/// Only macOS keeps a browser's data behind a system setting, so there is nothing to open here.
inline void open_privacy_settings() {}

}  // namespace vorlane::media
