#include "platform/run_process.h"

#include <future>

#include "base/line_buffer.h"

namespace vorlane::platform {
namespace {

constexpr size_t largest_output = 256 << 20;
constexpr size_t kept_errors = 64 << 10;

/// Hands the lines of one stream to `handler`, on a thread of its own. A failure ends the child.
std::future<void> read_lines(ChildProcess& child, ChildProcess::Stream stream, std::mutex& turn, LineHandler handler) {
  return std::async(std::launch::async, [&child, stream, &turn, handler = std::move(handler)] {
    try {
      LineBuffer lines;
      for (bool open = true; open;) {
        const auto bytes = child.read(stream);
        open = bytes.has_value();
        open ? lines.append(*bytes) : lines.finish();
        const std::lock_guard lock(turn);
        while (const auto line = lines.next_line()) handler(*line);
      }
    } catch (...) {
      child.kill();
      throw;
    }
  });
}

}  // namespace

ProcessResult run_process(const Command& command, const RunOptions& options) {
  ChildProcess child(command);
  child.close_input();

  ProcessResult result;
  std::mutex turn;
  auto output = read_lines(child, ChildProcess::Stream::output, turn, [&](const std::string& line) {
    if (options.on_output_line) return options.on_output_line(line);
    if (result.output.size() > largest_output) throw Error("the program wrote too much output");
    result.output.append(line) += '\n';
  });
  auto errors = read_lines(child, ChildProcess::Stream::errors, turn, [&](const std::string& line) {
    if (options.on_error_line) options.on_error_line(line);
    std::string& kept = result.errors;
    if (kept.size() > 2 * kept_errors) kept.erase(0, kept.find('\n', kept.size() - kept_errors) + 1);
    kept.append(line) += '\n';
  });

  const CancelFlag expired = options.time_limit ? CancelFlag::after(*options.time_limit) : CancelFlag();
  while (!result.timed_out && !options.cancel.is_set() && !child.wait_for_exit(CancelFlag::poll_interval)) {
    result.timed_out = expired.is_set();
  }
  result.exit_code = child.kill();
  output.get();
  errors.get();
  options.cancel.throw_if_set();
  return result;
}

}  // namespace vorlane::platform
