#pragma once

#include "core/app_state.h"
#include "media/progress.h"

namespace vorlane::speech {

/// The program that runs Qwen3-ASR models. At its first use it is installed, from a pinned release whose archive
/// matches the published digest, and only then is the handler called. The files of `vcrt_folder` are put beside it.
Path ensure_qwen3_tool(AppState& app, const Path& vcrt_folder, const CancelFlag& cancel,
                       const media::ShareHandler& on_progress);

}  // namespace vorlane::speech
