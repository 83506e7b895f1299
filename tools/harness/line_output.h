#pragma once

#include <string>

namespace vorlane::harness {

/// Writes one whole line to standard output at once, from any thread.
void print_line(std::string line);

}  // namespace vorlane::harness
