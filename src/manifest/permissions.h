#pragma once

#include <string_view>

namespace vorlane::manifest {

/// Whether the page may call this command or shell operation.
bool is_admitted(std::string_view name);

/// Whether the page may have the system open this address.
bool may_open_url(std::string_view url);

}  // namespace vorlane::manifest
