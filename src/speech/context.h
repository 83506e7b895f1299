#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/episode.h"

namespace vorlane::speech {

/// What helps an engine to spell the names of an episode right.
struct RecognitionContext {
  /// A text for engines that go on from one, short enough for all of them.
  std::string prompt;
  /// The most trusted first. None holds a comma.
  std::vector<std::string> hot_words;
};

/// From the title, the notes and the glossary of the blob `ctx`. Empty when the user has switched `useShowNotes` off.
RecognitionContext recognition_context(AppState& app, const Episode& episode);

}  // namespace vorlane::speech
