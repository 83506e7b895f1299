#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/episode.h"
#include "core/transcript.h"

// Transcripts that other listeners have shared. Whatever goes wrong with the service, it simply has none.
namespace vorlane::transcripts {

/// Stores the shared transcript, with its Chinese translation if it has one, as the episode's own.
std::optional<Transcript> fetch_shared_transcript(AppState& app, const Episode& episode, const CancelFlag& cancel);

std::optional<Transcript> shared_transcript(AppState& app, const std::string& episode_id);

/// Those among the first 200 episodes for which the service holds a transcript.
std::vector<std::string> shared_exists(AppState& app, const std::vector<std::string>& episode_ids);

}  // namespace vorlane::transcripts
