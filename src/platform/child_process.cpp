#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "base/scope_exit.h"
#include "platform/c_strings.h"

namespace vorlane::platform {
namespace {

struct Pipe {
  Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw SystemError();
    read_end = Descriptor(ends[0]);
    write_end = Descriptor(ends[1]);
  }

  Descriptor read_end;
  Descriptor write_end;
};

pid_t spawn(const Command& command, const std::array<int, 3>& standard_streams) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const ScopeExit destroy_actions([&] { posix_spawn_file_actions_destroy(&actions); });
  for (int stream = 0; stream < 3; ++stream)
    posix_spawn_file_actions_adddup2(&actions, standard_streams[stream], stream);
  // Libraries open descriptors that a child would otherwise inherit.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (command.working_folder) posix_spawn_file_actions_addchdir_np(&actions, command.working_folder->c_str());

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const ScopeExit destroy_attributes([&] { posix_spawnattr_destroy(&attributes); });
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t id = 0;
  const int failure =
      posix_spawn(&id, command.program.c_str(), &actions, &attributes,
                  CStrings(command.program, command.arguments).get(), CStrings(command.environment).get());
  if (failure != 0) throw SystemError(failure);
  return id;
}

}  // namespace

ChildProcess::ChildProcess(const Command& command) {
  Pipe input;
  Pipe output;
  Pipe errors;
  id_ = spawn(command, {input.read_end.get(), output.write_end.get(), errors.write_end.get()});
  input_ = std::move(input.write_end);
  output_ = std::move(output.read_end);
  errors_ = std::move(errors.read_end);
  fcntl(input_.get(), F_SETFL, O_NONBLOCK);
  try {
    exit_notice_ = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, id_, 0)));
  } catch (const Error&) {
    kill();
    throw;
  }
}

void ChildProcess::write(std::string_view bytes, const CancelFlag& cancel) {
  while (!(bytes = write_some(bytes)).empty()) cancel.throw_if_set();
}

std::string_view ChildProcess::write_some(std::string_view bytes) {
  const ssize_t written = ::write(input_.get(), bytes.data(), bytes.size());
  if (written >= 0) return bytes.substr(written);
  if (errno != EAGAIN && errno != EINTR) throw SystemError();
  if (wait_for_exit(0ms)) throw SystemError(EPIPE);
  pollfd room{input_.get(), POLLOUT, 0};
  poll(&room, 1, CancelFlag::poll_interval.count());
  return bytes;
}

std::optional<std::string> ChildProcess::read(Stream stream) {
  const int pipe = (stream == Stream::output ? output_ : errors_).get();
  // The child's end is watched too, because a grandchild can keep the pipe open for ever.
  // It comes first, so that the pipe is looked at after the child's last write.
  std::array<pollfd, 2> watched{{{exit_notice_.get(), POLLIN, 0}, {pipe, POLLIN, 0}}};
  TEMP_FAILURE_RETRY(poll(watched.data(), watched.size(), -1));
  if (watched[1].revents == 0) return std::nullopt;

  std::array<char, 65536> bytes;
  const ssize_t count = TEMP_FAILURE_RETRY(::read(pipe, bytes.data(), bytes.size()));
  if (count <= 0) return std::nullopt;
  return std::string(bytes.data(), count);
}

bool ChildProcess::wait_for_exit(Duration time_limit) const {
  pollfd ended{exit_notice_.get(), POLLIN, 0};
  return TEMP_FAILURE_RETRY(poll(&ended, 1, static_cast<int>(time_limit.count()))) > 0;
}

int ChildProcess::kill() {
  // The child is reaped here and nowhere else, so until now its id cannot have gone to another process.
  std::call_once(reaped_, [&] {
    ::kill(-id_, SIGKILL);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(id_, &status, 0));
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  });
  return exit_code_;
}

}  // namespace vorlane::platform
