#pragma once

#include <fmt/core.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorlane {

/// The one way to fail. Its text is what the user reads.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// No room is left where something was being written. Its text tells the user what to do about it.
class DiskFull : public Error {
 public:
  DiskFull();
};

/// A failed system call, worded as its message and its code, or as a full disk.
class SystemError : public Error {
 public:
  explicit SystemError(int code = errno);
};

/// The machine lacks something that the application needs, such as a display or a free port.
class CannotStart : public Error {
 public:
  using Error::Error;
};

}  // namespace vorlane
