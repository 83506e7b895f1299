#include "library/deep_read_page.h"

#include "support/checks.h"

namespace vorlane::test {
namespace {

using library::parse_deep_read_page;

TEST(DeepReadPage, PrefersThePlayersAudioToALinkedFile) {
  const std::string link = R"(<a href="http://h/plain.mp3"></a><a href="https://h/a.m4a?x=1"></a>)";
  EXPECT_EQ(parse_deep_read_page(link).audio, "https://h/a.m4a?x=1");
  EXPECT_EQ(parse_deep_read_page(link + R"(<audio controls src="/b?x=1&amp;y=2">)").audio, "/b?x=1&y=2");
}

TEST(DeepReadPage, KeepsNestedElementsOfTheArticleButNoScriptsOrNotes) {
  const auto article_of = [](const std::string& inside) {
    return parse_deep_read_page(R"(<div class="wide zh-article"> <SCRIPT>x</script><style>y</style>)"
                                R"(<p class="zh-note">z</p>)" +
                                inside)
        .article;
  };
  const std::string nested = "<div>" + std::string(30, 'a') + "</div>";
  EXPECT_EQ(article_of(nested + " </div><div>after</div>"), nested);
  EXPECT_EQ(article_of(nested), std::nullopt);
  EXPECT_EQ(article_of(std::string(40, 'a') + "</div>"), std::nullopt);
}

TEST(DeepReadPage, TakesATranscriptOfMoreThan200Bytes) {
  const auto transcript_of = [](size_t letters) {
    return parse_deep_read_page(R"(<pre class="transcript-text"> <b>&amp;</b>)" + std::string(letters, 'a') + "</pre>")
        .transcript;
  };
  EXPECT_EQ(transcript_of(200), "&" + std::string(200, 'a'));
  EXPECT_EQ(transcript_of(199), std::nullopt);
}

}  // namespace
}  // namespace vorlane::test
