#pragma once

#include <string>

#include "core/app_state.h"
#include "platform/run_process.h"

namespace vorlane::media {

/// Runs a build of the download tool with the search path and the temporary folder that it needs.
platform::ProcessResult run_tool_process(AppState& app, platform::Command command, const platform::RunOptions& options);

Error cannot_start_tool_error();

/// What a failed run said about its failure, in one short line.
std::string tool_complaint(const platform::ProcessResult& result);

}  // namespace vorlane::media
