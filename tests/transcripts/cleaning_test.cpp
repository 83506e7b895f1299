#include "transcripts/cleaning.h"

#include "transcripts/sentences.h"
#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

using namespace transcripts;

TEST(Cleaning, TagsGoBeforeReferencesAreDecoded) {
  EXPECT_EQ(clean_caption_text(" <v Ann><b>It&#39;s</b>\n\u3000 &lt;i&gt;&nbsp;fine "), "It's <i> fine");
}

TEST(Cleaning, MarkersCreditsAndRepeatsAreNotSpeech) {
  for (const char* text : {"[Music]", "( APPLAUSE )", "【\u3000掌声】", "（笑声）", "laughter", "♪♪", "[♪]", " ",
                           "Thanks for watching!", "字幕由某某提供"}) {
    EXPECT_THAT(drop_boilerplate_segments({{0, 2, text}}), IsEmpty()) << text;
  }
  const Segments speech = {
      {0, 2, "Music is my life"},
      {2, 6, "Thanks for watching!"},
      {6, 7, "thanks for watching my cat, Al"},
      {7, 8, "A"},
      {8, 9, "B"},
      {9, 10, "A"},
  };
  EXPECT_EQ(drop_boilerplate_segments(speech), speech);
  EXPECT_EQ(drop_boilerplate_segments({{0, 1, "♪ la ♪"}, {1, 2, "[Music]"}, {2, 3, "la"}}), (Segments{{0, 1, "la"}}));
}

TEST(Cleaning, FragmentsMergeIntoSentences) {
  const std::string long_text = replace_all(std::string(180, '#'), "#", "é");
  const struct {
    const char* rule;
    Segments fragments;
    Segments merged;
  } cases[] = {
      {"nothing", {}, {}},
      {"a sentence closes, unless it is very short",
       {{0, 0.8, "Yes."}, {0.8, 2, "I do.”"}, {2, 3, "And"}, {3, 20, "you?"}},
       {{0, 2, "Yes. I do.”"}, {2, 20, "And you?"}}},
      {"Chinese joins without a space", {{0, 1, "你好"}, {1, 2, "世界"}, {2, 3, "ok"}}, {{0, 3, "你好世界 ok"}}},
      {"a pause of over two seconds", {{0, 1, "a"}, {3, 4, "b"}, {6.5, 7, "c"}}, {{0, 4, "a b"}, {6.5, 7, "c"}}},
      {"12 seconds, without overlap", {{0, 12, "a"}, {9, 11, "b"}, {10, 13, "c"}}, {{0, 10, "a b"}, {10, 13, "c"}}},
      {"30 seconds when punctuated", {{0, 9, "a"}, {9, 30, "b"}, {30, 31, "c."}}, {{0, 30, "a b"}, {30, 31, "c."}}},
      {"180 characters", {{0, 1, long_text}, {1, 2, "b"}, {2, 3, "c"}}, {{0, 2, long_text + " b"}, {2, 3, "c"}}},
      {"a rare full stop is ignored",
       {{0, 2, "a."}, {2, 3, "b"}, {3, 4, "c"}, {4, 5, "d"}, {5, 6, "e"}, {6, 7, "f"}, {7, 8, "g"}},
       {{0, 8, "a. b c d e f g"}}},
  };
  for (const auto& [rule, fragments, merged] : cases) EXPECT_EQ(merge_short_segments(fragments), merged) << rule;
}

TEST(Sentences, ShareTheTimeByTheirCharacters) {
  EXPECT_EQ(split_sentences("你好。今天好吗？ Why not?", 10, 26),
            (Segments{{10, 13, "你好。"}, {13, 18, "今天好吗？"}, {18, 26, "Why not?"}}));
  EXPECT_THAT(split_sentences(" \n", 0, 9), IsEmpty());
  EXPECT_THAT(split_sentences("", 0, 9), IsEmpty());
}

TEST(Sentences, DoNotEndAtAbbreviationsNumbersOrBeforeTheirClosingQuote) {
  std::vector<std::string> texts;
  for (const Segment& sentence : split_sentences("Grüße, OK. Dr. Lee paid 3.5 at a.com. “Why?” No end", 0, 1)) {
    texts.push_back(sentence.text);
  }
  EXPECT_THAT(texts, ElementsAre("Grüße, OK.", "Dr. Lee paid 3.5 at a.com.", "“Why?”", "No end"));
}

}  // namespace
}  // namespace vorlane::test
