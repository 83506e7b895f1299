#include "media/tool_process.h"

#include <ranges>

#include "base/text.h"
#include "base/utf8.h"
#include "media/work_folder.h"
#include "platform/search_path.h"

namespace vorlane::media {

platform::ProcessResult run_tool_process(AppState& app, platform::Command command,
                                         const platform::RunOptions& options) {
  // The tool unpacks itself and copies a browser's cookie store into its temporary folder, and cannot tidy up when it
  // is killed. So that folder is one of ours.
  const WorkFolder scratch(app);
  command.environment =
      command.environment.with("PATH", platform::search_path_value(app.environment)).with("TMPDIR", scratch.path());
  if (!command.working_folder) command.working_folder = scratch.path();
  try {
    return platform::run_process(command, options);
  } catch (const SystemError&) {
    throw cannot_start_tool_error();
  }
}

Error cannot_start_tool_error() {
  return Error("无法启动 yt-dlp");
}

std::string tool_complaint(const platform::ProcessResult& result) {
  constexpr std::string_view error_mark = "ERROR:";
  constexpr size_t longest = 300;
  const auto lines = split_lines(trim(result.errors));
  for (const auto line : std::views::reverse(lines)) {
    if (!line.starts_with(error_mark)) continue;
    // A full disk, whether the tool itself or the ffmpeg that it runs tells of it.
    if (contains(line, "[Errno 28]") || contains(line, "No space left on device")) return DiskFull().what();
    return std::string(first_characters(trim(line.substr(error_mark.size())), longest));
  }
  if (lines.empty()) return fmt::format("exit code {}", result.exit_code);
  return std::string(first_characters(lines.back(), longest));
}

}  // namespace vorlane::media
