#pragma once

#include <string>

namespace vorlane::net {

/// As in "404 Not Found".
std::string status_with_phrase(int status);

}  // namespace vorlane::net
