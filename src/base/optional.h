#pragma once

#include <optional>
#include <utility>

namespace vorlane {

/// The first of the values that is there.
template <class Value, class... Others>
std::optional<Value> first_of(std::optional<Value> first, Others... others) {
  if constexpr (sizeof...(Others) > 0) {
    if (!first) return first_of<Value>(std::move(others)...);
  }
  return first;
}

}  // namespace vorlane
