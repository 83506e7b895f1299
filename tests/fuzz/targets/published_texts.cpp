#include "base/text_encoding.h"
#include "base/utf8.h"
#include "fuzz/targets.h"

namespace vorlane::fuzz {

/// The first line is the charset that the sender declares, the rest the bytes it sends.
void published_texts(std::string_view input) {
  constexpr size_t longest_charset = 64;
  const size_t line_end = input.find('\n');
  const bool declares = line_end <= longest_charset;
  const std::string_view declared = declares ? input.substr(0, line_end) : "";
  const std::string bytes(input.substr(declares ? line_end + 1 : 0));

  const bool is_unmarked_utf8 = is_valid_utf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF");

  const std::string as_declared = decode_text(bytes, declared);
  require(is_valid_utf8(as_declared), "a decoded text is UTF-8");
  transcripts_and_captions(as_declared);
  if (is_unmarked_utf8) {
    const std::string webvtt = "WEBVTT\n" + bytes;
    require(decode_text(webvtt, declared) == webvtt, "a WebVTT file in UTF-8 stays as it is under any declaration");
  }

  const std::string undeclared = decode_text(bytes);
  require(is_valid_utf8(undeclared), "a decoded text is UTF-8");
  require(!is_unmarked_utf8 || undeclared == bytes, "UTF-8 without a mark or a declaration stays as it is");
  require(!is_unmarked_utf8 || decode_text(bytes, "iso-8859-1") == bytes,
          "UTF-8 without a mark stays as it is under a single-byte declaration");
  transcripts_and_captions(undeclared);
}

}  // namespace vorlane::fuzz
