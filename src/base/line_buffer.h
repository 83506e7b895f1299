#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane {

/// Cuts bytes that arrive in arbitrary pieces into lines: valid UTF-8, without their "\n" or "\r\n".
class LineBuffer {
 public:
  explicit LineBuffer(size_t longest_line = 64 << 20) : longest_line_(longest_line) {}

  void append(std::string_view bytes);
  /// Nothing follows, so a last line without a line end is complete too.
  void finish();
  /// The next complete line. Throws when an unfinished one has grown beyond the limit.
  std::optional<std::string> next_line();
  /// The bytes after the last line end, as valid UTF-8, once every complete line has been taken.
  std::string unfinished_line() const;

 private:
  size_t longest_line_;
  std::string bytes_;
  size_t line_start_ = 0;
  size_t searched_ = 0;
};

}  // namespace vorlane
