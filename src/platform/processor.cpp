#include "platform/processor.h"

#include <sched.h>

#include <algorithm>
#include <fstream>

namespace vorlane::platform {

int count_cores() {
  cpu_set_t allowed{};
  sched_getaffinity(0, sizeof allowed, &allowed);
  const bool has_twin_threads = std::ifstream("/sys/devices/system/cpu/smt/active").get() == '1';
  return std::max(1, CPU_COUNT(&allowed) / (has_twin_threads ? 2 : 1));
}

}  // namespace vorlane::platform
