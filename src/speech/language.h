#pragma once

#include <string>
#include <vector>

#include "core/transcript.h"

namespace vorlane::speech {

inline constexpr const char* any_language = "auto";

/// For engines that do not tell: "zh", "ja" or "ko" where the script shows it, else "auto".
std::string language_by_script(const std::vector<Segment>& segments);

}  // namespace vorlane::speech
