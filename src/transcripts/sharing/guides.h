#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"

// A guide is a language model's Chinese summary of an episode. One listener's can serve all the others.
namespace vorlane::transcripts {

/// Offers the guide that the page has just written. Answers what the service did with it, or "skipped".
std::string share_guide(AppState& app, const std::string& episode_id, const std::string& text,
                        const std::string& model);

/// Stores the shared guide as the episode's own. Whatever goes wrong with the service, it simply has none.
std::optional<std::string> shared_guide(AppState& app, const std::string& episode_id);

}  // namespace vorlane::transcripts
