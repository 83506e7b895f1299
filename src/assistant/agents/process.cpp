#include "assistant/agents/process.h"

#include "base/line_buffer.h"
#include "base/scope_exit.h"

namespace vorlane::assistant {
namespace {

using Stream = platform::ChildProcess::Stream;

/// A tool's pipes close one after another as it ends. This is how long the others get to follow the first.
constexpr Duration last_words = 1s;

}  // namespace

AgentProcess::AgentProcess(const platform::Command& command, std::unique_ptr<platform::PrivateFile> handed_over)
    : handed_over_(std::move(handed_over)),
      child_(command),
      output_reader_(std::async(std::launch::async, &AgentProcess::agent_stdout_reader, this)),
      error_reader_(std::async(std::launch::async, &AgentProcess::agent_stderr_reader, this)) {}

AgentProcess::~AgentProcess() {
  shutting_down_.cancel();
  inbox_.close();
  child_.kill();
}

void AgentProcess::agent_stdin_writer(const Json& message, const Patience& patience) {
  const std::string line = json_text(message) + '\n';
  const std::lock_guard whole_line(input_);
  for (std::string_view rest = line; !(rest = write_some(rest)).empty();) {
    try {
      patience.throw_if_spent();
    } catch (const Error& failure) {
      end_because(failure.what());
      throw;
    }
  }
}

Json AgentProcess::exchange(const Json& request, const Patience& patience) {
  auto awaited = inbox_.await_reply(request.at("id").get<uint64_t>());
  agent_stdin_writer(request, patience);
  while (awaited.wait_for(CancelFlag::poll_interval) != std::future_status::ready) patience.throw_if_spent();
  if (auto reply = awaited.get()) return std::move(*reply);
  throw unexpected_exit();
}

Json AgentProcess::receive_agent_message(const Patience& patience) {
  // What a tool said before it was ended would be answered into the void.
  if (ended_because_.get()) throw unexpected_exit();
  if (auto message = inbox_.take(patience)) return std::move(*message);
  throw unexpected_exit();
}

void AgentProcess::agent_stdout_reader() {
  // A line without end stops the reading as the tool's exit does.
  const ScopeExit end([&] {
    inbox_.close();
    handed_over_.reset();
  });
  LineBuffer buffer;
  for (bool open = true; open;) {
    const auto bytes = read(Stream::output);
    open = bytes.has_value();
    open ? buffer.append(*bytes) : buffer.finish();
    std::vector<std::string> lines;
    while (auto line = buffer.next_line()) lines.push_back(std::move(*line));
    inbox_.deliver(lines);
  }
}

void AgentProcess::agent_stderr_reader() {
  while (const auto bytes = read(Stream::errors)) error_tail_.lock()->append(*bytes);
}

std::string_view AgentProcess::write_some(std::string_view bytes) {
  try {
    return child_.write_some(bytes);
  } catch (const SystemError&) {
    // Why it ended says more than a broken pipe does.
    if (child_.wait_for_exit(last_words)) throw unexpected_exit();
    throw;
  }
}

std::optional<std::string> AgentProcess::read(Stream stream) {
  // A process that the tool set free could go on writing after the tool was killed.
  return shutting_down_.is_set() ? std::nullopt : child_.read(stream);
}

void AgentProcess::end_because(const std::string& reason) {
  ended_because_.set(reason);
  child_.kill();
}

Error AgentProcess::unexpected_exit() {
  if (auto reason = ended_because_.get()) return Error(*reason);
  error_reader_.wait_for(last_words);
  return Error("本机 AI 意外退出：{}", error_tail_.lock()->agent_stderr_summary());
}

RunningAgent spawn_agent_process(const platform::Command& command, std::unique_ptr<platform::PrivateFile> handed_over) {
  try {
    return std::make_unique<AgentProcess>(command, std::move(handed_over));
  } catch (const SystemError&) {
    throw Error("无法启动 {}", command.program.string());
  }
}

}  // namespace vorlane::assistant
