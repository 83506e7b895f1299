#include "base/html_text.h"

#include <cstdint>
#include <utility>

#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

// The ampersand comes last, so that a doubly escaped text loses one level only.
constexpr std::pair<std::string_view, std::string_view> named_references[] = {
    {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"},
};

bool is_scalar_value(uint32_t number) {
  return number <= 0x10FFFF && (number < 0xD800 || number > 0xDFFF);
}

/// Empty for a reference that names no character.
std::string referenced_character(const Pattern::Match& reference) {
  const auto number = parse_number<uint32_t>(reference[2], reference[1].empty() ? 10 : 16);
  std::string character;
  if (number && is_scalar_value(*number)) append_character(character, *number);
  return character;
}

}  // namespace

std::string unescape_html_text(std::string_view text) {
  if (!contains(text, "&")) return std::string(text);

  static const Pattern numeric_entity_regex("&#(x?)([0-9a-fA-F]+);");
  std::string plain = numeric_entity_regex.replace_all(text, referenced_character);
  for (const auto& [reference, character] : named_references) plain = replace_all(plain, reference, character);
  return plain;
}

std::string replace_tags(std::string_view html, std::string_view replacement) {
  static const Pattern tag("<[^>]+>");
  return tag.replace_all(html, replacement);
}

}  // namespace vorlane
