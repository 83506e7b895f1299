#pragma once

#include <optional>
#include <type_traits>

#include "base/cancel_flag.h"
#include "base/error.h"

namespace vorlane {

/// For a step that the caller can do without: its result, or none when it fails. `Cancelled` still passes through.
/// A step without a result answers whether it succeeded.
template <class Step>
auto attempt(const Step& step) {
  using Result = std::invoke_result_t<Step>;
  if constexpr (std::is_void_v<Result>) {
    return attempt([&] { return step(), true; }).has_value();
  } else {
    try {
      return std::optional<Result>(std::in_place, step());
    } catch (const Cancelled&) {
      throw;
    } catch (const Error&) {
      return std::optional<Result>();
    }
  }
}

}  // namespace vorlane
