#include "base/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "base/handle.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

using Converter = Handle<UConverter, ucnv_close>;

constexpr std::string_view fallback_encoding = "windows-1252";
/// The detector reads every byte many times over; the beginning of a text tells as much as the whole.
constexpr size_t detection_sample = size_t{64} * 1024;

bool succeeded(UErrorCode status) {
  return U_SUCCESS(status) != 0;
}

int32_t length_of(std::string_view bytes) {
  return static_cast<int32_t>(std::min<size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
}

struct Signature {
  std::string_view encoding;
  size_t length = 0;
};

/// Only the marks of UTF-8, UTF-16 and UTF-32: the rarer ones that ICU knows are as likely to be chance.
std::optional<Signature> unicode_signature(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  const char* const name = ucnv_detectUnicodeSignature(bytes.data(), length_of(bytes), &length, &status);
  if (!succeeded(status) || name == nullptr) return std::nullopt;
  constexpr std::array<std::string_view, 5> marked = {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"};
  const auto* const known = std::ranges::find(marked, name);
  if (known == marked.end()) return std::nullopt;
  return Signature{*known, static_cast<size_t>(length)};
}

Converter open_converter(const std::string& name) {
  if (name.empty()) return nullptr;  // ICU would open the system's own.
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name.c_str(), &status));
  return succeeded(status) ? std::move(converter) : nullptr;
}

std::string convert(std::string_view bytes, UConverter& converter) {
  if (ucnv_getType(&converter) == UCNV_UTF8) return to_valid_utf8(std::string(bytes));
  UErrorCode status = U_ZERO_ERROR;
  std::string text;
  icu::UnicodeString(bytes.data(), length_of(bytes), &converter, status).toUTF8String(text);
  return text;
}

/// The next character, or a negative number for a broken sequence.
UChar32 take_character(const uint8_t* units, int32_t& offset, int32_t length) {
  UChar32 character = 0;
  U8_NEXT(units, offset, length, character);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's macro
  return character;
}

/// A UTF-8 text with a few broken sequences stays UTF-8, which another encoding rarely passes for.
bool is_mostly_utf8(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return true;
  const auto* const units = reinterpret_cast<const uint8_t*>(bytes.data());
  const int32_t length = length_of(bytes);
  size_t valid = 0;
  size_t broken = 0;
  for (int32_t offset = 0; offset < length;) {
    const UChar32 character = take_character(units, offset, length);
    if (character < 0) {
      ++broken;
    } else if (character >= 0x80) {
      ++valid;
    }
  }
  return valid > broken;
}

/// The likeliest legacy encoding. A Unicode one would have had a mark or been mostly valid, and below the least
/// confidence the detector's guesses are no better than chance.
std::optional<std::string> detected_encoding(std::string_view bytes) {
  constexpr int32_t least_confidence = 20;
  UErrorCode status = U_ZERO_ERROR;
  const Handle<UCharsetDetector, ucsdet_close> detector(ucsdet_open(&status));
  const std::string_view sample = bytes.substr(0, detection_sample);
  ucsdet_setText(detector.get(), sample.data(), length_of(sample), &status);
  int32_t count = 0;
  const UCharsetMatch** const matches = ucsdet_detectAll(detector.get(), &count, &status);
  for (int32_t i = 0; succeeded(status) && i < count; ++i) {
    const char* const name = ucsdet_getName(matches[i], &status);
    const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
    if (!succeeded(status) || confidence < least_confidence) break;
    if (!std::string_view(name).starts_with("UTF-")) return name;
  }
  return std::nullopt;
}

/// The word, then a space, a tab, a line end or nothing.
bool is_webvtt(std::string_view bytes) {
  constexpr std::string_view signature = "WEBVTT";
  return bytes.starts_with(signature) && contains(" \t\r\n", bytes.substr(signature.size(), 1));
}

bool is_ascii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; });
}

/// Many servers add a legacy charset to whatever they send. Multi-byte UTF-8 sequences almost never come out of a
/// single-byte text by chance, and a WebVTT file is UTF-8 by its format's definition.
bool outweighs_declared(std::string_view bytes, const UConverter& declared) {
  if (!is_valid_utf8(bytes)) return false;
  return is_webvtt(bytes) || (ucnv_getMaxCharSize(&declared) == 1 && !is_ascii(bytes));
}

}  // namespace

std::string decode_text(std::string bytes, std::string_view declared_charset) {
  if (const auto signature = unicode_signature(bytes)) {
    return convert(std::string_view(bytes).substr(signature->length),
                   *open_converter(std::string(signature->encoding)));
  }
  if (!declared_charset.empty()) {
    const Converter declared = open_converter(std::string(declared_charset));
    if (declared && !outweighs_declared(bytes, *declared)) return convert(bytes, *declared);
  }
  if (is_mostly_utf8(bytes)) return to_valid_utf8(std::move(bytes));
  Converter detected = open_converter(detected_encoding(bytes).value_or(""));
  if (!detected) detected = open_converter(std::string(fallback_encoding));
  return convert(bytes, *detected);
}

std::string charset_of_content_type(std::string_view content_type) {
  const auto parameters = split(content_type, ';');
  for (auto parameter = parameters.begin() + 1; parameter < parameters.end(); ++parameter) {
    const size_t equals = parameter->find('=');
    if (equals == std::string_view::npos ||
        !equals_ignoring_ascii_case(trim(parameter->substr(0, equals)), "charset")) {
      continue;
    }
    std::string_view value = trim(parameter->substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return "";
}

}  // namespace vorlane
