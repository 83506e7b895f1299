#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/transcript.h"

namespace vorlane::transcripts {

/// The items that hold any text.
size_t count_translated(const Translations& items);

/// A blob that only makes sense beside the transcript that it is saved with.
struct DerivedBlob {
  std::string kind;
  std::string data;
};

/// The blobs `zh` and `zh-engine`.
std::vector<DerivedBlob> translation_blobs(const Translations& chinese, std::string engine);

/// Replaces the episode's transcript and whatever was derived from it, all at once or not at all.
void save_transcript(Database& db, const Transcript& transcript, const std::vector<DerivedBlob>& blobs = {});

std::optional<Transcript> load_transcript(AppState& app, const std::string& episode_id);

}  // namespace vorlane::transcripts
