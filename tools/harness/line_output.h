#pragma once

#include <string>

namespace vorlane::harness {

/// Writes one whole line to standard output at once, from any thread.
void print_line(std::string line);
/// Keeps the order, but lets a burst of lines leave together, as events do on their way to the page.
void print_line_soon(std::string line);

}  // namespace vorlane::harness
