#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"

namespace vorlane::platform {

/// The folders of the inherited PATH.
std::vector<Path> inherited_search_path(const Environment& environment);

/// PATH, then the folders where tools are installed per user, which a desktop session's PATH often lacks.
std::vector<Path> extended_search_path(const Environment& environment);

/// The extended search path as a child's PATH.
std::string search_path_value(const Environment& environment);

std::optional<Path> find_program(std::string_view name, const std::vector<Path>& folders);

}  // namespace vorlane::platform
