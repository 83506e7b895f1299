#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 throughout. A "character" is a code point, and an invalid sequence reads as U+FFFD.
namespace vorlane {

/// Removes one character from a text that is not empty, and answers it.
char32_t take_first_character(std::string_view& text);
char32_t take_last_character(std::string_view& text);
void append_character(std::string& text, char32_t character);

size_t count_characters(std::string_view text);
std::string_view first_characters(std::string_view text, size_t count);

bool is_white_space(char32_t character);

bool is_valid_utf8(std::string_view bytes);
/// The bytes with each invalid sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string bytes);

}  // namespace vorlane
