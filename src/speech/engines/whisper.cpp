#include "speech/engines/whisper.h"

#include "base/json_reader.h"
#include "speech/engines/engine_process.h"
#include "speech/worker/worker.h"

namespace vorlane::speech {
namespace {

void follow_worker(const std::string& line, const Recognition& task) {
  const Json message = try_parse_json(line).value_or(Json());
  const auto type = text_at(message, "type");
  if (type == "progress") {
    task.on_progress(read_member<double>(message, "progress"));
  } else if (type == "language") {
    task.on_language(read_member<std::string>(message, "language"));
  } else if (type == "segment") {
    task.on_segment({read_member<double>(message, "start"), read_member<double>(message, "end"),
                     read_member<std::string>(message, "text")});
  } else if (type == "error") {
    throw Error(read_member<std::string>(message, "message"));
  }
}

}  // namespace

void recognise_with_whisper(const platform::Launch& launch, const Path& model, const Recognition& task) {
  const platform::Command worker{
      .program = launch.program,
      .arguments = {std::string(worker_switch), task.audio.path(), model, task.language, task.context.prompt},
      .environment = launch.environment,
  };
  const auto result = run_engine(
      worker, {.cancel = task.cancel, .on_output_line = [&](const std::string& line) { follow_worker(line, task); }});
  if (!result.succeeded()) throw engine_crash_error(result);
}

}  // namespace vorlane::speech
