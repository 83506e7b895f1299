#pragma once

#include <string>

#include "core/app_state.h"
#include "core/episode.h"
#include "transcripts/store.h"

// Only transcripts of recognised speech are offered to other listeners, never captions or published ones.
namespace vorlane::transcripts {

/// How a transcript was recognised.
struct AsrMeta {
  /// The blob `asr-meta`, to be saved with the transcript.
  DerivedBlob blob() const;

  /// "cloud", "qwen3" or "whisper".
  std::string source;
  /// The cloud service's model, or the id of the local one.
  std::string model;
};

/// Offers the stored transcript with its translation, once that is nearly complete.
/// Answers what the service did with it, or "skipped".
std::string share_translation(AppState& app, const std::string& episode_id, const std::string& engine,
                              const std::string& model);

/// Offers a transcript that was just recognised and saved, in the background. Only a success is ever heard of,
/// as the event `shared-upload`.
void share_after_transcription(AppState& app, const Episode& episode, const Transcript& transcript,
                               const AsrMeta& recognition);

}  // namespace vorlane::transcripts
