#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/transcript.h"

namespace vorlane::transcripts {

bool ends_sentence(std::string_view text);

/// Continues a text with a piece: after a space, unless the piece begins in an East Asian script.
void append_piece(std::string& text, std::string_view piece);

/// A segment a sentence, back to back from `start` to `end`, each lasting in proportion to its characters.
std::vector<Segment> split_sentences(std::string_view text, double start, double end);

}  // namespace vorlane::transcripts
