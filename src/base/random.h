#pragma once

#include <string>

namespace vorlane {

/// A version-4 UUID in lower case, with hyphens.
std::string random_uuid();
/// 32 hexadecimal digits that cannot be guessed.
std::string random_token();

}  // namespace vorlane
