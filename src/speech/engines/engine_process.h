#pragma once

#include "base/error.h"
#include "platform/run_process.h"

namespace vorlane::speech {

/// `run_process` for a program that computes on all cores. A failure to start is worded for the user.
platform::ProcessResult run_engine(platform::Command command, const platform::RunOptions& options);

/// For an engine that ended badly without saying why.
Error engine_crash_error(const platform::ProcessResult& result);

}  // namespace vorlane::speech
