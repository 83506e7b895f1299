#pragma once

#include <string>

namespace vorlane::net {

/// An HTTP status with its standard reason phrase: "404 Not Found".
std::string status_text(int status);

}  // namespace vorlane::net
