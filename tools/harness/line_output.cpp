#include "harness/line_output.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "base/clock.h"

namespace vorlane::harness {
namespace {

void buffer_line(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

void print_line(std::string line) {
  buffer_line(std::move(line));
  std::fflush(stdout);
}

void print_line_soon(std::string line) {
  static std::atomic_flag flush_is_due;
  buffer_line(std::move(line));
  if (flush_is_due.test_and_set()) return;
  std::thread([] {
    std::this_thread::sleep_for(1ms);
    flush_is_due.clear();
    std::fflush(stdout);
  }).detach();
}

}  // namespace vorlane::harness
