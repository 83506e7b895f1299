#include "speech/language.h"

#include <unicode/uscript.h>

#include <map>

#include "base/utf8.h"

namespace vorlane::speech {

std::string language_by_script(const std::vector<Segment>& segments) {
  std::map<UScriptCode, size_t> counts;
  size_t letters = 0;
  for (const Segment& segment : segments) {
    for (std::string_view rest = segment.text; !rest.empty();) {
      UErrorCode status = U_ZERO_ERROR;
      const UScriptCode script = uscript_getScript(static_cast<UChar32>(take_first_character(rest)), &status);
      ++counts[script];
      if (script != USCRIPT_COMMON) ++letters;
    }
  }
  // A quarter is enough: one of these characters says as much as several Latin letters.
  const auto is_common = [&](size_t count) { return 4 * count > letters; };
  if (is_common(counts[USCRIPT_HIRAGANA] + counts[USCRIPT_KATAKANA])) return "ja";
  if (is_common(counts[USCRIPT_HANGUL])) return "ko";
  return is_common(counts[USCRIPT_HAN]) ? "zh" : any_language;
}

}  // namespace vorlane::speech
