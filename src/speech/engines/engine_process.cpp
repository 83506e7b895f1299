#include "speech/engines/engine_process.h"

#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::speech {

platform::ProcessResult run_engine(platform::Command command, const platform::RunOptions& options) {
  // The user listens meanwhile. By default a thread spins for milliseconds while it waits for one that has no core.
  command.environment.variables.try_emplace("GOMP_SPINCOUNT", "2000");
  try {
    return platform::run_process(command, options);
  } catch (const SystemError& failure) {
    throw Error("无法启动识别程序：{}", failure.what());
  }
}

Error engine_crash_error(const platform::ProcessResult& result) {
  const auto last_line = split(trim(result.errors), '\n').back();
  if (last_line.empty()) return Error("识别程序意外退出（{}）", result.exit_code);
  return Error("识别程序意外退出（{}）：{}", result.exit_code, first_characters(last_line, 300));
}

}  // namespace vorlane::speech
