#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/json_fwd.h"
#include "base/tasks.h"

namespace vorlane::app {

/// How a call ends.
struct Outcome {
  enum class Kind { answer, rejection };

  Kind kind;
  /// An answer's JSON text, or a rejection's plain text.
  std::string text;
};

using Responder = std::function<void(Outcome)>;

/// Carries each call of the page to its command, and is the one place that turns a failure into a rejection.
class CommandTable {
 public:
  enum class Mode {
    /// Short, and run on the caller's thread, which is the window's.
    sync,
    /// Anything that can wait, run as a task.
    async,
  };
  /// From the call's arguments to the answer's JSON text.
  using Body = std::function<std::string(const Json& arguments)>;

  explicit CommandTable(Tasks& tasks) : tasks_(tasks) {}

  void add(std::string name, Mode mode, Body body);
  bool has(const std::string& name) const { return commands_.contains(name); }

  /// Responds exactly once, now or later, and then from any thread.
  void invoke_handler(const std::string& name, Json arguments, const Responder& respond) const;

 private:
  struct Command {
    Mode mode;
    Body body;
  };

  Tasks& tasks_;
  std::map<std::string, Command> commands_;
};

}  // namespace vorlane::app
