#include "base/text_encoding.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <tuple>
#include <vector>

namespace vorlane::test {
namespace {

/// The UTF-8 text in the encoding that ICU knows by this name.
std::string encoded(const char* encoding, std::string_view text) {
  const auto unicode = icu::UnicodeString::fromUTF8(text);
  std::string bytes(static_cast<size_t>(unicode.length()) * 4 + 4, '\0');
  bytes.resize(unicode.extract(0, unicode.length(), bytes.data(), static_cast<uint32_t>(bytes.size()), encoding));
  return bytes;
}

TEST(TextEncoding, AMarkComesFirstThenTheDeclaredCharsetThenWhatTheBytesLookLike) {
  using namespace std::string_literals;
  const std::string srt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nÇa commence à Noël – déjà ?\r\n";
  const std::string vtt = "WEBVTT\n\n00:01.000 --> 00:02.000\n„Grüße“ aus Köln 👋\n";
  const std::string arabic =
      "1\n00:00:01,000 --> 00:00:03,000\nمرحبا بكم في برنامجنا اليوم\n\n"
      "2\n00:00:03,000 --> 00:00:05,000\nنتحدث عن الموسيقى والكتب\n";
  const std::string russian = "Добрый день";
  const struct {
    std::string bytes;
    const char* declared;
    std::string text;
  } cases[] = {
      {"\xFF\xFE" + encoded("UTF-16LE", srt), "", srt},
      {"\xFE\xFF" + encoded("UTF-16BE", srt), "windows-1252", srt},
      {"\xFF\xFE\0\0"s + encoded("UTF-32LE", vtt), "", vtt},
      {"\0\0\xFE\xFF"s + encoded("UTF-32BE", vtt), "", vtt},
      {"\xEF\xBB\xBF" + vtt, "iso-8859-6", vtt},
      {encoded("windows-1252", srt), "", srt},
      {encoded("windows-1256", arabic), "", arabic},
      {encoded("ISO-8859-6", arabic), "", arabic},
      // Too short for the detector to be sure of anything.
      {"caf\xE9", "", "café"},
      {encoded("windows-1251", russian), "Windows-1251", russian},
      {"caf\xC3\xA9 \xE9t\xE9", "latin1", "cafÃ© été"},
      {encoded("windows-1252", srt), "no-such-charset", srt},
      {"Noël – déjà, \xE9t\xC3\xA9", "", "Noël – déjà, \uFFFDt\u00E9"},
      {"", "", ""},
  };
  for (const auto& [bytes, declared, text] : cases) EXPECT_EQ(decode_text(bytes, declared), text) << text;
}

TEST(TextEncoding, ValidUtf8OutweighsADeclaredSingleByteCharsetAndAnyInWebVtt) {
  const std::string latin = "Café society, naïve questions — and «quotes».";
  const std::string mixed = "Straße, jalapeño, 東京 and Zoë.";
  const auto vtt = [](std::string_view first, std::string_view second) {
    return fmt::format("WEBVTT\n\n00:01.000 --> 00:04.000\n{}\n\n00:04.000 --> 00:07.000\n{}\n", first, second);
  };
  const auto srt = [](std::string_view first, std::string_view second) {
    return fmt::format("1\r\n00:00:01,000 --> 00:00:04,000\r\n{}\r\n\r\n2\r\n00:00:04,000 --> 00:00:07,000\r\n{}\r\n",
                       first, second);
  };
  const std::string arabic = srt("مرحبا بكم في برنامجنا اليوم", "نتحدث عن الموسيقى والكتب");
  std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      // WebVTT is UTF-8 by definition.
      {vtt(mixed, latin), "Shift_JIS", vtt(mixed, latin)},
      {vtt(mixed, latin), "UTF-16", vtt(mixed, latin)},
      // Bytes that are not UTF-8 follow the declaration, whatever they hold.
      {encoded("windows-1252", vtt(latin, latin)), "windows-1252", vtt(latin, latin)},
      {encoded("windows-1252", srt(latin, latin)), "windows-1252", srt(latin, latin)},
      {encoded("windows-1256", arabic), "windows-1256", arabic},
  };
  for (const auto* const declared : {"iso-8859-1", "windows-1252", "us-ascii"}) {
    cases.emplace_back(vtt(latin, mixed), declared, vtt(latin, mixed));
    cases.emplace_back(srt(latin, mixed), declared, srt(latin, mixed));
  }
  for (const auto& [bytes, declared, text] : cases) EXPECT_EQ(decode_text(bytes, declared), text) << declared;
}

TEST(TextEncoding, TheCharsetIsAParameterOfTheContentType) {
  const std::pair<const char*, const char*> cases[] = {
      {"text/vtt; charset=UTF-16", "UTF-16"},
      {R"(text/plain;format=flowed; Charset = "windows-1256" )", "windows-1256"},
      {"text/vtt", ""},
      {"charset=utf-8", ""},
      {"", ""},
  };
  for (const auto& [content_type, charset] : cases) EXPECT_EQ(charset_of_content_type(content_type), charset);
}

}  // namespace
}  // namespace vorlane::test
