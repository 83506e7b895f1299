#include "manifest/addresses.h"
#include "transcripts/sharing/keys.h"
#include "transcripts/sharing/uploads.h"
#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

using namespace transcripts;

const std::string transcripts_route = fmt::format("api.{}/api/v1/transcripts", manifest::maker_domain);
const std::string exists_route = transcripts_route + "/exists";
const std::string guides_route = fmt::format("api.{}/api/v1/guides", manifest::maker_domain);

class Sharing : public TranscriptsTest {
 protected:
  Sharing() {
    put_setting(*state().db.lock(), "install", "me");
    outside.serve(transcripts_route, R"({"action":"created"})");
  }

  /// A translation whose last lines are missing.
  static DerivedBlob zh(size_t lines, size_t translated) {
    Translations items(translated, "译");
    items.resize(lines);
    return {"zh", json_text(items)};
  }

  Json translation_by(const char* engine, const char* model = "") {
    return {{"episodeId", "e"}, {"engine", engine}, {"model", model}};
  }
  std::string last_body() { return outside.requests().back().body; }

  const Episode episode = plant({.title = "Title", .video_id = "v"});
  const AsrMeta qwen{"qwen3", "qwen3-asr"};
  const Json guide = {{"episodeId", "e"}, {"text", "导读"}, {"model", "M · m"}};
};

TEST(ShareKeys, ComeFromTheVideoTheGuidAndTheAudio) {
  Episode episode{.guid = "abc", .audio_url = "", .video_id = "v", .transcript_type = "brenik-rss"};
  const std::string guid = "guid:a9993e364706816aba3e25717850c26c9cd0d89d";
  const std::string audio = "audio:da39a3ee5e6b4b0d3255bfef95601890afd80709";
  EXPECT_THAT(share_keys(episode), ElementsAre("yt:v", "bk:abc", guid, audio));
  episode.guid = "";
  EXPECT_THAT(share_keys(episode), ElementsAre("yt:v", audio));
  EXPECT_THAT(share_keys({.guid = "abc", .transcript_type = "rss"}), ElementsAre(guid));
  EXPECT_EQ(share_key_query({"yt:a-_.~", "bk:中 &"}), "key=yt%3Aa-_.~&key=bk%3A%E4%B8%AD%20%26");
}

TEST_F(Sharing, ATranslationIsUploadedWithItsTranscript) {
  EXPECT_EQ(rejection("share_translation", translation_by("llm")), "没有字幕");
  save("whisper", 2, {qwen.blob(), zh(2, 2)});
  EXPECT_EQ(call("share_translation", translation_by("llm", "big")), "created");
  EXPECT_EQ(outside.requests().back().header("Content-Type"), "application/json");
  EXPECT_EQ(last_body(),
            R"({"keys":["yt:v"],"title":"Title","show":"Show","duration":2.0,"source":"qwen3","model":"qwen3-asr",)"
            R"("language":"en","segments":[{"start":0.0,"end":1.0,"text":"line 0"},)"
            R"({"start":1.0,"end":2.0,"text":"line 1"}],)"
            R"("translation":{"lang":"zh-CN","engine":"llm","model":"big","items":["译","译"]},)"
            R"("client":{"app":"vorlane","version":")" VORLANE_VERSION R"(","install":"me"}})");

  save("shared:shared:cloud", 10, {zh(10, 9)});
  call("share_translation", translation_by("google"));
  EXPECT_THAT(last_body(), HasSubstr(R"("source":"cloud","model":"",)"));
  EXPECT_THAT(last_body(), HasSubstr(R"("engine":"google","items")"));
  EXPECT_THAT(desktop.events("shared-upload"), IsEmpty());
}

TEST_F(Sharing, OnlyRecognisedSpeechThatIsNearlyAllTranslatedIsUploaded) {
  const struct {
    const char* source;
    std::vector<DerivedBlob> blobs;
    const char* engine = "google";
  } cases[] = {
      {"youtube", {qwen.blob(), zh(10, 10)}},
      {"whisper", {zh(10, 10)}},
      {"shared:rss", {zh(10, 10)}},
      {"cloud", {qwen.blob(), zh(10, 8)}},
      {"cloud", {qwen.blob(), zh(11, 11)}},
      {"cloud", {qwen.blob(), {"zh", "not JSON"}}},
      {"shared:cloud", {zh(10, 10)}, "youtube"},
  };
  for (const auto& [source, blobs, engine] : cases) {
    save(source, 10, blobs);
    EXPECT_EQ(call("share_translation", translation_by(engine)), "skipped") << source << blobs.back().data;
  }
  EXPECT_THAT(outside.requests(), IsEmpty());
}

TEST_F(Sharing, AnUploadsReplyIsReadStrictly) {
  save("shared:cloud", 1, {zh(1, 1)});
  for (const auto& [reply, action] :
       {std::pair{R"(["a"])", "a"}, {R"({"x":{"action":1},"x":2,"action":"a"})", "a"}, {"{}", ""}, {"[null]", ""}}) {
    outside.serve(transcripts_route, reply);
    EXPECT_EQ(call("share_translation", translation_by("llm")), action) << reply;
  }
  for (const char* reply : {R"({"action":5})", R"({"action":"a","action":"b"})", "[]", "fine"}) {
    outside.serve(transcripts_route, reply);
    EXPECT_THROW(call("share_translation", translation_by("llm")), Error) << reply;
  }
  for (const auto& [status, phrase] : {std::pair{500, "Internal Server Error"}, {599, "<unknown status code>"}}) {
    outside.serve(transcripts_route, "{}", status);
    EXPECT_EQ(rejection("share_translation", translation_by("llm")),
              fmt::format("shared transcripts: HTTP {} {}", status, phrase));
  }
}

TEST_F(Sharing, ATranscriptionIsUploadedWithWhatTheCacheHoldsOfItsTranslation) {
  const Transcript transcript = save("whisper", 5);
  const auto upload_with_cached = [&](std::initializer_list<const char*> lines) {
    for (const char* line : lines) put_tr_cache(*state().db.lock(), tr_cache_key("zh-CN", line), "译");
    const size_t before = desktop.events("shared-upload").size();
    share_after_transcription(state(), episode, transcript, qwen);
    EXPECT_TRUE(eventually([&] { return desktop.events("shared-upload").size() > before; }));
    return last_body();
  };
  EXPECT_THAT(upload_with_cached({"line 0", "line 1"}), HasSubstr(R"("translation":null)"));
  EXPECT_THAT(upload_with_cached({"line 3"}),
              HasSubstr(R"("translation":{"lang":"zh-CN","engine":"google","items":["译","译",null,"译",null]})"));

  outside.serve(transcripts_route, "{}", 500);
  share_after_transcription(state(), episode, transcript, qwen);
  ASSERT_TRUE(eventually([&] { return outside.requests().size() == 3; }));
  quit();
  EXPECT_THAT(desktop.events("shared-upload"), ElementsAre("created", "created"));
}

TEST_F(Sharing, NothingIsUploadedWithSharingOffOrWithoutAKey) {
  const Transcript transcript = save("whisper", 1, {qwen.blob(), zh(1, 1)});
  const auto offer_everything = [&](const Episode& offered) {
    share_after_transcription(state(), offered, transcript, qwen);
    EXPECT_EQ(call("share_translation", translation_by("llm")), "skipped");
    EXPECT_EQ(call("share_guide", guide), "skipped");
  };
  offer_everything(plant({}));
  EXPECT_EQ(call("shared_transcript", episode_e), nullptr);

  call("set_settings", {{"settings", {{"shareTranscripts", false}}}});
  offer_everything(plant(episode));
  EXPECT_EQ(blob("summary-from"), "");

  call("shared_guide", episode_e);  // Lookups go on.
  ASSERT_EQ(outside.requests().size(), 1);
  EXPECT_EQ(outside.requests()[0].target, "/api/v1/guides?key=yt%3Av");
}

TEST_F(Sharing, ASharedTranscriptBringsItsTranslationOnlyWhenThatFits) {
  const struct {
    const char* translation;
    std::optional<std::string> zh;
  } cases[] = {
      {R"({"lang":"zh-CN","items":["甲",null]})", R"(["甲",null])"},
      {R"({"lang":"zh-CN","items":["甲"]})"},
      {R"({"lang":"en","items":["a","b"]})"},
      {"null"},
  };
  for (const auto& [translation, chinese] : cases) {
    outside.serve(transcripts_route, fmt::format(R"({{"source":"cloud","language":"de","translation":{},
        "segments":[{{"start":-1,"end":1,"text":"[Music]"}},[1,2.5,"b"]]}})",
                                                 translation));
    const Json transcript = call("shared_transcript", episode_e);
    EXPECT_EQ(transcript["source"], "shared:cloud");
    EXPECT_EQ(segments_of(transcript), (Segments{{-1, 1, "[Music]"}, {1, 2.5, "b"}}));
    EXPECT_EQ(stored(), transcript);
    EXPECT_EQ(blob("zh"), chinese) << translation;
    EXPECT_EQ(blob("zh-engine") == "shared", chinese.has_value());
  }
  EXPECT_EQ(outside.requests().back().query(), "key=yt%3Av");
}

TEST_F(Sharing, ALookupThatGoesWrongFindsNothingAndLosesNothing) {
  save("rss", 1, {{"zh", "old"}});
  for (const char* reply :
       {"<html>", R"(["cloud","en",[],null])", R"(["cloud","en",[[0,1]],null])",
        R"(["cloud","en",[[0,1,"a"]],{"lang":"zh"}])", R"({"source":"a","segments":[[0,1,"a"]]})"}) {
    outside.serve(transcripts_route, reply);
    EXPECT_EQ(call("shared_transcript", episode_e), nullptr) << reply;
  }

  outside.serve(transcripts_route, R"(["cloud","en",[[0,1,"a"]],{"lang":"zh","items":["甲"]}])");
  sql("CREATE TRIGGER broken BEFORE INSERT ON blobs WHEN new.kind='zh-engine' BEGIN SELECT RAISE(ABORT, 'full'); END");
  EXPECT_EQ(call("shared_transcript", episode_e), nullptr);

  quit();
  setup.network.outside = net::Url::parse(dead_address);
  EXPECT_EQ(call("shared_transcript", episode_e), nullptr);
  EXPECT_EQ(call("shared_guide", episode_e), nullptr);
  EXPECT_EQ(call("shared_exists", {{"episodeIds", {"e"}}}), Json::array());

  EXPECT_EQ(stored()["source"], "rss");
  EXPECT_EQ(blob("zh"), "old");
  EXPECT_EQ(rejection("shared_transcript", {{"episodeId", "gone"}}), "节目不存在");
}

TEST_F(Sharing, ExistenceIsCheckedInSlicesUntilOneFails) {
  std::vector<std::string> ids = {"gone", "7"};
  for (int number = 0; number < 250; ++number) {
    const std::string id = std::to_string(number);
    ids.push_back(plant({.id = id, .guid = id, .audio_url = id, .video_id = id, .transcript_type = "brenik"}).id);
  }
  outside.serve(exists_route, R"({"found":["yt:197","bk:7","yt:198"]})");
  EXPECT_EQ(call("shared_exists", {{"episodeIds", ids}}), (Json{"7", "7", "197"}));
  std::vector<size_t> sizes;
  for (const auto& request : outside.requests()) sizes.push_back(parse_json(request.body).at("keys").size());
  EXPECT_THAT(sizes, ElementsAre(400, 396));

  outside.serve(exists_route, "", 503);
  EXPECT_EQ(call("shared_exists", {{"episodeIds", ids}}), Json::array());
  EXPECT_EQ(call("shared_exists", {{"episodeIds", Json::array()}}), Json::array());
  EXPECT_EQ(outside.requests().size(), 3);
}

TEST_F(Sharing, AGuideIsUploadedWithItsMembersSorted) {
  outside.serve(guides_route, R"({"action":"saved","id":7})");
  EXPECT_EQ(call("share_guide", guide), "saved");
  EXPECT_EQ(last_body(), R"({"client":{"app":"vorlane","install":"me","version":")" VORLANE_VERSION R"("},)"
                         R"("keys":["yt:v"],"lang":"zh","model":"M · m","show":"Show","text":"导读","title":"Title"})");
  outside.serve(guides_route, R"(["saved"])");
  EXPECT_EQ(call("share_guide", guide), "");
  outside.serve(guides_route, "", 413);
  EXPECT_EQ(rejection("share_guide", guide), "shared guides: HTTP 413 Payload Too Large");
}

TEST_F(Sharing, ASharedGuideIsStoredAsItCame) {
  for (const char* reply : {R"({"text":" \u3000"})", R"({"summary":"a"})", R"({"text":"a","text":"b"})"}) {
    outside.serve(guides_route, reply);
    EXPECT_EQ(call("shared_guide", episode_e), nullptr) << reply;
  }
  EXPECT_EQ(blob("summary"), std::nullopt);

  outside.serve(guides_route, R"({"text":"\n导读"})");
  EXPECT_EQ(call("shared_guide", episode_e), "\n导读");
  EXPECT_EQ(blob("summary"), "\n导读");
  EXPECT_EQ(blob("summary-from"), "shared");

  // Nor is a guide kept apart from that mark.
  sql("CREATE TRIGGER full BEFORE INSERT ON blobs WHEN new.kind='summary-from' BEGIN SELECT RAISE(ABORT, 'full'); END");
  outside.serve(guides_route, R"({"text":"另一篇"})");
  EXPECT_EQ(call("shared_guide", episode_e), "另一篇");
  EXPECT_EQ(blob("summary"), "\n导读");
}

}  // namespace
}  // namespace vorlane::test
