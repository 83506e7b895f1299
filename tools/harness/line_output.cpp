#include "harness/line_output.h"

#include <cstdio>

namespace vorlane::harness {

void print_line(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace vorlane::harness
