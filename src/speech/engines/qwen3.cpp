#include "speech/engines/qwen3.h"

#include <fmt/ranges.h>

#include "base/json_reader.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/processor.h"
#include "speech/engines/engine_process.h"

namespace vorlane::speech {
namespace {

std::vector<std::string> tool_arguments(const Path& model, const Path& output_stem, const Recognition& task) {
  // Its own detection of the language, like its `--vad`, would fetch a further model that nobody has checked.
  std::vector<std::string> arguments = {
      "--backend",
      "qwen3",
      "-m",
      model,
      "-f",
      task.audio.path(),  //
      "-l",
      task.language,
      "--lid-backend",
      "off",  //
      "-t",
      std::to_string(platform::count_cores()),  //
      "-oj",
      "-of",
      output_stem,
      "-pp",
  };
  if (const auto& words = task.context.hot_words; !words.empty()) {
    arguments.insert(arguments.end(), {"--hotwords", fmt::to_string(fmt::join(words, ","))});
  }
  return arguments;
}

void report_progress(const std::string& line, const Recognition& task) {
  static const Pattern progress(R"(progress = +(\d+)%)");
  if (const auto match = progress.find(line)) task.on_progress(parse_number<int>((*match)[1]).value_or(0) / 100.0);
}

std::vector<Segment> read_result(const Path& file) {
  try {
    // A token can end inside a character.
    const Json result = parse_json(to_valid_utf8(platform::read_file(file).value_or("")));
    std::vector<Segment> segments;
    for (const Json& slice : read_member<std::vector<Json>>(result, "transcription")) {
      const Json& milliseconds = json_at(slice, "offsets");
      segments.push_back({read_member<double>(milliseconds, "from") / 1000,
                          read_member<double>(milliseconds, "to") / 1000, read_member<std::string>(slice, "text")});
    }
    return segments;
  } catch (const Error&) {
    throw Error("识别程序返回了无法解析的结果");
  }
}

}  // namespace

void recognise_with_qwen3(const Path& tool, const platform::Environment& environment, const Path& model,
                          const Recognition& task) {
  const Path folder = task.audio.path().parent_path();
  const platform::Command command{
      .program = tool,
      .arguments = tool_arguments(model, folder / "result", task),
      .environment = environment.with("LD_LIBRARY_PATH", tool.parent_path()),
      .working_folder = folder,
  };
  const auto result = run_engine(
      command, {.cancel = task.cancel, .on_error_line = [&](const std::string& line) { report_progress(line, task); }});
  if (!result.succeeded()) throw engine_crash_error(result);
  for (const Segment& segment : read_result(folder / "result.json")) task.on_segment(segment);
}

}  // namespace vorlane::speech
