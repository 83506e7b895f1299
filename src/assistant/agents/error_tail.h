#pragma once

#include <string>
#include <string_view>

namespace vorlane::assistant {

/// The end of what a tool wrote to its standard error.
class ErrorTail {
 public:
  void append(std::string_view bytes);
  /// The beginning of the last line that says anything.
  std::string agent_stderr_summary() const;

 private:
  std::string bytes_;
};

}  // namespace vorlane::assistant
