// libFuzzer's way in. The variable FUZZ_TARGET names the target.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

namespace {

/// A small archive can describe a file of any size, which must not fill the developer's disk.
void limit_file_size() {
  constexpr rlimit limit{16 << 20, 16 << 20};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_IGN);
}

const vorlane::fuzz::Target& prepare_target() {
  limit_file_size();
  const char* const name = std::getenv("FUZZ_TARGET");
  return vorlane::fuzz::target_named(name != nullptr ? name : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const auto& target = prepare_target();
  target.run({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
