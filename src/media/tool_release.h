#pragma once

#include <string>

#include "core/app_state.h"
#include "media/progress.h"
#include "media/work_folder.h"

// The download tool's latest release.
namespace vorlane::media {

/// The SHA-256 digest that the release's checksum list gives for the program.
std::string latest_tool_digest(AppState& app, const CancelFlag& cancel);

/// Downloads the program into the folder and answers it, once it has matched the digest and then proved that it starts.
Path download_tool_release(AppState& app, const std::string& digest, const WorkFolder& folder, const CancelFlag& cancel,
                           const ShareHandler& on_progress);

}  // namespace vorlane::media
