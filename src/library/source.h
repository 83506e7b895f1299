#pragma once

#include "core/app_state.h"
#include "library/show.h"

namespace vorlane::library {

/// Reads a show of any kind. It stores nothing but the Chinese titles that the maker's sources supply.
Feed fetch_brenik_source(AppState& app, const std::string& link, std::string_view kind, const CancelFlag& cancel);

}  // namespace vorlane::library
