#include "support/checks.h"

#include <thread>

#include "base/cancel_flag.h"

namespace vorlane::test {

std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& failure) {
    return failure.what();
  }
  return "(no error)";
}

bool eventually(const std::function<bool()>& condition) {
  const CancelFlag expired = CancelFlag::after(30s);
  while (!condition()) {
    if (expired.is_set()) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace vorlane::test
