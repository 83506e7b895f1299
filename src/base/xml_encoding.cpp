#include "base/xml_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include "base/handle.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

std::string encoding_of(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  const char* const marked =
      ucnv_detectUnicodeSignature(bytes.data(), static_cast<int32_t>(bytes.size()), nullptr, &status);
  if (marked != nullptr) return marked;

  static const Pattern declaration(R"(^\s*<\?xml\s[^>]*\bencoding\s*=\s*["']([A-Za-z][\w.-]*)["'])");
  const auto declared = declaration.find(bytes);
  const std::string name = declared ? to_ascii_lower((*declared)[1]) : "utf-8";
  // Documents that name one of the older Chinese encodings commonly hold characters of the newest, their superset.
  if (name == "gb2312" || name == "gbk") return "gb18030";
  // A declaration that could be read as ASCII is not in UTF-16, whatever it says.
  return name.starts_with("utf") ? "utf-8" : name;
}

}  // namespace

std::string decode_xml_bytes(std::string bytes) {
  if (is_valid_utf8(bytes)) return bytes;
  UErrorCode status = U_ZERO_ERROR;
  const Handle<UConverter, ucnv_close> converter(ucnv_open(encoding_of(bytes).c_str(), &status));
  if (!converter) return to_valid_utf8(std::move(bytes));
  std::string text;
  icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(), status).toUTF8String(text);
  // Some converters put the control character SUB for a bad sequence, which XML forbids.
  return replace_all(text, "\x1A", "\uFFFD");
}

}  // namespace vorlane
