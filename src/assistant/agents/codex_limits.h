#pragma once

#include <string>
#include <vector>

#include "base/json.h"

// How Codex is kept to answering in text.
namespace vorlane::assistant {

/// Turn off for the run every tool that could run, write, fetch or read, over the listener's own settings.
std::vector<std::string> codex_text_only_switches();

/// Throws when an administrator's settings, which outrank the switches, turn one of those tools on again.
/// `settings` is the answer to `config/read` with its layers, `requirements` the one to `configRequirements/read`.
void refuse_what_outranks_codex_switches(const Json& settings, const Json& requirements);

}  // namespace vorlane::assistant
