#include "library/feeds/feed.h"

#include "base/digest.h"
#include "library/feeds/dates.h"
#include "library_fixture.h"

namespace vorlane::test {
namespace {

const std::string address = "https://pod.example/feed";

Json json_of(const auto& record) {
  return Json::parse(json_text(record));
}

Json items_of(const std::string& channel) {
  return json_of(library::parse_feed_xml(rss(channel), address).episodes);
}

TEST(Rss, ReadsAShowAndItsItems) {
  const library::Feed feed = library::parse_feed_xml("\n  <?xml version='1.0'?>" + rss(R"(
    <itunes:title>Other</itunes:title><title> Talks </title><itunes:author>Ada</itunes:author>
    <atom:link rel="self" href="https://pod.example/feed"/><link>https://pod.example</link>
    <itunes:image/><image><url>https://pod.example/c.png</url></image><description>About</description>
    <item><title>One</title><enclosure url=" https://cdn.example/1.mp3 "/><atom:link href="x"/><link>https://pod.example/1</link>
      <pubDate>Mon, 02 Jan 2006 15:04:05 GMT</pubDate><itunes:duration>45:30</itunes:duration><itunes:image href="1.png"/>
      <description>short</description><content:encoded><![CDATA[<p>long</p>]]></content:encoded></item>)"),
                                                     address);
  EXPECT_EQ(feed.show.id, short_id(address, 16));
  EXPECT_THAT(json_of(feed.show), HasMembers(R"({"kind": "podcast", "title": "Talks", "author": "Ada",
    "link": "https://pod.example", "cover": "https://pod.example/c.png", "description": "About"})"));
  EXPECT_EQ(feed.episodes.at(0).id, short_id(feed.show.id + ":https://cdn.example/1.mp3", 20));
  EXPECT_THAT(json_of(feed.episodes[0]), HasMembers(R"({"title": "One", "audioUrl": "https://cdn.example/1.mp3",
    "link": "https://pod.example/1", "published": 1136214245000, "duration": 2730, "cover": "1.png", "notes": "<p>long</p>"})"));
}

TEST(Rss, ReadsTheHtmlReferencesOfAnOldNetscapeFeed) {
  const library::Feed feed = library::parse_feed_xml(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<!DOCTYPE rss PUBLIC "-//Netscape Communications//DTD RSS 0.91//EN"
 "http://my.netscape.com/publish/formats/rss-0.91.dtd">
<rss version="0.91"><channel><title>Caf&eacute;&nbsp;Radio</title>
<description>&laquo;Le&nbsp;monde&raquo; &mdash; en&nbsp;direct</description>
<item><title>&Eacute;t&eacute;</title><link>https://radio.example/ete?a=1&amp;b=&eacute;</link>
<enclosure url="https://cdn.example/&eacute;t&eacute;.mp3"/><pubDate>Sun, 12 August 2012 10:00:00 EST</pubDate>
<description>Bient&ocirc;t&hellip;</description></item></channel></rss>)",
                                                     address);
  EXPECT_THAT(json_of(feed.show), HasMembers(R"({"title": "Café\u00a0Radio",
    "description": "«Le\u00a0monde» — en\u00a0direct"})"));
  EXPECT_THAT(json_of(feed.episodes),
              ElementsAre(HasMembers(R"({"title": "Été", "link": "https://radio.example/ete?a=1&b=é",
    "audioUrl": "https://cdn.example/été.mp3", "notes": "Bientôt…", "published": 1344783600000})")));
}

TEST(Rss, KeepsVideoItemsApartAndDropsWhatCannotBePlayed) {
  const Json items = items_of(
      "<item><link>https://www.youtube.com/watch?t=1&amp;v=aaaaaaaaaaa</link></item>"
      "<item><link>https://youtu.be/bbbbbbbbbbb</link><enclosure url=''/></item>"
      "<item><link>https://youtu.be/tooshort</link></item><item><enclosure url=' '/></item>");
  EXPECT_EQ(column(items, "guid"), Json({"aaaaaaaaaaa", "bbbbbbbbbbb", ""}));
  EXPECT_EQ(column(items, "audioUrl"), Json({nullptr, "", ""}));
}

TEST(Rss, CapsItemsAndNotes) {
  std::string notes;
  for (int count = 0; count < 40'000; ++count) notes += "文";
  std::string channel = "<item/>" + item("first", "<itunes:summary>" + notes + "more</itunes:summary>");
  for (int count = 0; count < 400; ++count) channel += item(std::to_string(count));
  const Json items = items_of(channel);
  EXPECT_EQ(items.size(), 299);
  EXPECT_TRUE(items[0]["notes"] == notes);
}

TEST(Rss, ChoosesTheBestTimedTranscript) {
  const std::pair<std::vector<std::string>, Json> cases[] = {
      {{"text/html"}, nullptr},
      {{"application/json", "application/SRT", "text/html"}, "1"},
      {{"text/vtt", "application/x-subrip"}, "0"},
      {{"text/vtt", "text/vtt"}, "1"},
  };
  for (const auto& [types, chosen] : cases) {
    std::string elements;
    for (size_t index = 0; index < types.size(); ++index) {
      elements += fmt::format("<podcast:transcript url='{}' type='{}'/>", index, types[index]);
    }
    EXPECT_EQ(items_of(item("a", elements + "<podcast:transcript type='text/vtt'/>"))[0]["transcriptUrl"], chosen)
        << elements;
  }
}

TEST(Atom, ReadsAChannelsUploadsWithoutItsShortVideos) {
  const library::Feed feed = library::parse_feed_xml(youtube_feed(R"(
    <link rel="self" href="self"/><link rel="alternate" href="home"/>
    <entry><yt:videoId>sssssssssss</yt:videoId><link href="https://www.youtube.com/shorts/sssssssssss"/></entry>
    <entry><id>yt:video</id><yt:videoId>vvvvvvvvvvv</yt:videoId><title>Talk</title><published>2006-01-02T15:04:05+08:00</published>
      <media:group><media:thumbnail url="t.jpg"/><media:description>About</media:description></media:group></entry>)"),
                                                     "https://www.youtube.com/feeds/videos.xml?playlist_id=UULFx");
  EXPECT_THAT(json_of(feed.show),
              HasMembers(R"({"kind": "youtube", "title": "Ada", "cover": "t.jpg", "link": "home"})"));
  EXPECT_THAT(json_of(feed.episodes), ElementsAre(HasMembers(R"({"guid": "vvvvvvvvvvv", "videoId": "vvvvvvvvvvv",
    "title": "Talk", "published": 1136185445000, "notes": "About"})")));
}

TEST(Atom, KeepsEntriesWithoutAnIdApart) {
  const library::Feed feed = library::parse_feed_xml(
      youtube_feed(
          "<entry><id>i</id><link href='a'/></entry><entry><link href='b'/></entry><entry><link href='c'/></entry>"),
      address);
  EXPECT_THAT(json_of(feed.show), HasMembers(R"({"kind": "podcast", "title": "Videos"})"));
  EXPECT_EQ(column(json_of(feed.episodes), "guid"), Json({"i", "b", "c"}));
}

TEST(FeedDates, ReadsBothStandardFormsAndNothingImpossible) {
  constexpr int64_t instant = 1'136'214'245'000;
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {" Tuesday, 02 Jan 2006 15:04:05 GMT\n", instant},
      {"2 jan 06 10:04:05 EST", instant},
      {"Mon, 02 Jan 2006 20:34 +0530 (IST)", instant - 5000},
      {"2006-01-02 14:04:05.123999-01:00", instant + 123},
      {"2006-01-02t15:04:05.5z", instant + 500},
      {"2006-01-02 15:04:05", {}},
      {"02 Jan 2006 15:04:05 CEST", {}},
      {"02 Foo 2006 15:04:05 GMT", {}},
      {"2006-02-30T15:04:05Z", {}},
      {"2006-01-02T24:04:05Z", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(library::parse_pub_date(text), expected) << text;
}

TEST(FeedDates, ReadsTheLooserFormsThatFeedsWrite) {
  constexpr int64_t ten = 1'344'765'600'000;  // 2012-08-12 10:00 UTC
  constexpr int64_t hour = 3'600'000;
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"Sun, 12 August 2012 10:00:00 EST", ten + 5 * hour},
      {"Tue 11 Jan 2011 01:30:00 GMT", 1'294'709'400'000},
      {"Sunday,, 12  Aug, 2012 10:00 ut", ten},
      {"Thurs, 2 Sept 21 9:05 PDT", 1'630'598'700'000},
      {"12 Aug 2012 10:00:00 AKDT", ten + 8 * hour},
      {"12 Aug 2012 10:00 NST", ten + 7 * hour / 2},
      {"12 Aug 2012 10:00:00 +08:00", ten - 8 * hour},
      {"12 Aug 2012 10:00:00Z", ten},
      {"2012-08-12", ten + 2 * hour},
      {"2012-08-12T10:00Z", ten},
      {"2012-08-12 18:00:00 +0800", ten},
      {"2012-08-12t10:00:00.25 GMT", ten + 250},
      {"Funday 12 August 2012 10:00 GMT", {}},
      {"12 Ju 2012 10:00 GMT", {}},
      {"12 August 2012", {}},
      {"12 August 2012 10:00 CEST", {}},
      {"12 August 2012 10:00 A", {}},
      {"12 August 2012 25:00 GMT", {}},
      {"12 August 2012 10:00 +2400", {}},
      {"2012-08-12T10:00", {}},
      {"2012-13-12", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(library::parse_pub_date(text), expected) << text;
}

TEST(FeedDates, ReadsOnlyPositiveFiniteDurations) {
  const std::pair<const char*, double> readable[] = {
      {" 3600 ", 3600}, {"+1.5e1", 15}, {"1 : 02:03", 3723}, {"1:75", 135}};
  for (const auto& [text, seconds] : readable) EXPECT_EQ(library::parse_duration(text), seconds) << text;
  for (const char* text : {"", "0", "-5", "long", "1::2", "12:", "inf", "nan", "1e999", "1e308:0"}) {
    EXPECT_EQ(library::parse_duration(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace vorlane::test
