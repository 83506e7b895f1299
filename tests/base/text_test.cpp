#include "base/text.h"

#include "base/base64.h"
#include "base/digest.h"
#include "base/html_text.h"
#include "base/line_buffer.h"
#include "base/random.h"
#include "base/utf8.h"
#include "support/checks.h"

namespace vorlane::test {

TEST(Text, WhiteSpaceAndCaseAreThoseOfUnicode) {
  EXPECT_EQ(trim("\u3000\t 沃 澜\u00A0\n"), "沃 澜");
  EXPECT_EQ(trim(" \u2003"), "");
  EXPECT_THAT(split_words(" a\u3000中文  c"), ElementsAre("a", "中文", "c"));
  EXPECT_EQ(to_lower("ÉCOLE Straße"), "école straße");
}

TEST(Text, EachInvalidSequenceBecomesOneReplacementCharacter) {
  EXPECT_EQ(to_valid_utf8("a long ASCII start \xFF中\xE4\xB8!"), "a long ASCII start \uFFFD中\uFFFD!");
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));
  EXPECT_EQ(first_characters("a中😀b", 3), "a中😀");
}

TEST(Text, CharacterReferencesLoseOneLevelOfEscaping) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fish &amp;amp; Chips", "Fish &amp; Chips"},
      {"&#x4E2D;&#25991;&nbsp;&quot;", "中文 \""},
      {"a&#xD800;&#99999999999;&#12ab;b", "ab"},
      {"&#X41; &copy;", "&#X41; &copy;"},
      {"&amp;lt; &#38;lt;", "&lt; <"},
  };
  for (const auto& [escaped, plain] : cases) EXPECT_EQ(unescape_html_text(escaped), plain);
}

TEST(Text, LinesAreTheSameHoweverTheBytesAreSplit) {
  const std::string bytes = "第一\r\n\nbad \xFF\nlast";
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    LineBuffer buffer;
    std::vector<std::string> lines;
    for (const auto& piece : {bytes.substr(0, cut), bytes.substr(cut)}) {
      buffer.append(piece);
      while (const auto line = buffer.next_line()) lines.push_back(*line);
    }
    buffer.finish();
    lines.push_back(buffer.next_line().value());
    EXPECT_THAT(lines, ElementsAre("第一", "", "bad \uFFFD", "last"));
  }
}

TEST(Base64, TakesOnlyTheStandardForm) {
  for (const std::string bytes : {"", "a", "ab", "abc", "\xFF\xFE\xFD\xFC"}) {
    EXPECT_EQ(decode_base64(encode_base64(bytes)), bytes);
  }
  for (const char* text : {"YQ", "YQ=", "YWJj\nYWJj", "Y===", "YQ==YQ==", "a-_b"}) {
    EXPECT_THAT(error_of([&] { decode_base64(text); }), StartsWith("invalid Base64")) << text;
  }
}

TEST(Ids, HaveTheFormsThatStoredDataRelyOn) {
  EXPECT_EQ(short_id("abc", 16), "a9993e364706816a");
  EXPECT_THAT(random_uuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_THAT(random_token(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(random_token(), random_token());
}

}  // namespace vorlane::test
