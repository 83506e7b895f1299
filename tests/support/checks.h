#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace vorlane::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The text of the `Error` that the action throws, or "(no error)".
std::string error_of(const std::function<void()>& action);

/// Whether the condition comes true, given far more time than it should need.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace vorlane::test
