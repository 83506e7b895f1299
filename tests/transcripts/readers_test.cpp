#include "transcripts/readers.h"

#include "transcripts/captions/timed_text.h"
#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

using namespace transcripts;

TEST(Readers, CueTimesHaveUpToThreeFieldsAndAreFinite) {
  EXPECT_EQ(parse_cue_time("01:02:03.500"), 3723.5);
  EXPECT_EQ(parse_cue_time(" 02: 03,5 "), 123.5);
  EXPECT_EQ(parse_cue_time("45.2"), 45.2);
  for (const char* text : {"", "1:2:3:4", "1:", "5s", "inf", "0:NaN", "1e308:0"}) {
    EXPECT_EQ(parse_cue_time(text), std::nullopt) << text;
  }
}

TEST(Readers, WebVttAndSrtGiveTheSameCues) {
  const Segments cues = {{1, 2.5, "Hello there & all"}, {60, 61, "Bye"}};
  EXPECT_EQ(parse_vtt_srt("WEBVTT\n\nNOTE a remark\n\n\nintro\n00:01.000 --> 00:02.500 align:start\n<v Ann>Hello\n"
                          "there &amp; all\n\n3 --> 4\n<i></i>\n\n5 -->\nno end\n\n5 --> inf\nendless\n\n"
                          "01:00.000-->01:01.000\nBye"),
            cues);
  EXPECT_EQ(parse_vtt_srt("\uFEFF1\r\n00:00:01,000 --> 00:00:02,500\r\nHello there & all\r\n\r\n"
                          "2\r\n00:01:00,000 --> 00:01:01,000\r\nBye\r\n\r\n"),
            cues);
  EXPECT_THAT(parse_vtt_srt(""), IsEmpty());
}

TEST(Readers, RollingCaptionsSayEachLineOnceWhenItIsSpoken) {
  // Each cue shows the line before it again, and a cue of 10 ms between them holds only that line.
  EXPECT_EQ(parse_vtt_srt(R"(WEBVTT
Kind: captions
Language: en

00:00:00.000 --> 00:00:02.629 align:start position:0%
 
hello<00:00:00.320><c> everyone</c><00:00:00.640><c> and</c><00:00:01.200><c> welcome</c>

00:00:02.629 --> 00:00:02.639 align:start position:0%
hello everyone and welcome
 

00:00:02.639 --> 00:00:05.190 align:start position:0%
hello everyone and welcome
to<00:00:02.800><c> the</c><00:00:03.040><c> show</c>

00:00:05.190 --> 00:00:07.000 align:start position:0%
to the show
so<00:00:05.600><c> let's</c>
begin

00:00:07.000 --> 00:00:08.000 align:start position:0%
begin
thank you
)"),
            (Segments{{0, 2.629, "hello everyone and welcome"},
                      {2.639, 5.19, "to the show"},
                      {5.19, 7, "so let's begin"},
                      {7, 8, "thank you"}}));
}

TEST(Readers, JsonTranscriptsSkipWhatLacksTextOrTime) {
  EXPECT_EQ(parse_podcast_json_transcript(R"({"segments":[{"body":" a ","startTime":1,"endTime":1.5},
      {"body":" ","startTime":2}, {"body":"x","startTime":"3"}, 7, {"body":"b","startTime":4}]})"),
            (Segments{{1, 1.5, "a"}, {4, 6, "b"}}));
  EXPECT_EQ(parse_service_transcript(parse_json(R"({"data":{"transcript":{"segments":[{"text":"a"},
      {"text":"","start_seconds":2}, {"text":"b","start_seconds":5}, {"text":"c","start_seconds":9}]}}})")),
            (Segments{{0, 5, "a"}, {5, 9, "b"}, {9, 17, "c"}}));
}

TEST(Readers, APlainTextLosesUpToThreeShortHeaderLines) {
  EXPECT_EQ(parse_text_transcript("The Podcast\r\n\n # 12\nMay contain errors\n#1 fan\nhere.\n", 30),
            (Segments{{0, 60, "#1 fan here."}}));
  const std::string long_line = "Podcast" + std::string(153, 's');
  EXPECT_EQ(parse_text_transcript(long_line + "\n# 12", 90), (Segments{{0, 90, long_line + " # 12"}}));
  EXPECT_THAT(parse_text_transcript("transcript", 90), IsEmpty());
}

TEST(Readers, TimedTextComesInTwoForms) {
  const Segments cues = {{1.5, 3.5, "It's \"so\""}, {4, 6, "R&D too"}};
  EXPECT_EQ(parse_timed_text(R"(<?xml version="1.0" encoding="utf-8" ?><transcript><text start="1" dur="1"/>
      <text start="1.5" dur="2">It&amp;#39;s &lt;i&gt;&amp;quot;so&amp;quot;&amp;lt;/i&amp;gt;</text>
      <text dur="1">no start</text><text start="3" dur="inf">endless</text>
      <text start="4">R&amp;amp;D
      too</text></transcript>)"),
            cues);
  EXPECT_EQ(parse_timed_text(R"(<timedtext format="3"><head><pen id="1"/></head><body><w t="0" id="1"/>
      <p t="1500" d="2000">It&#39;s &quot;so&quot;</p><p t="3000" d="10" a="1">
      </p><p t="4000" d="2000"><s>R&amp;D</s><s t="400"> too</s></p></body></timedtext>)"),
            cues);
  EXPECT_THAT(parse_timed_text("<html><p>Sorry"), IsEmpty());
}

}  // namespace
}  // namespace vorlane::test
