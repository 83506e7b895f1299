#include <cmath>

#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

using Store = TranscriptsTest;

TEST_F(Store, ANewTranscriptReplacesTheOldAndWhatWasDerivedFromIt) {
  EXPECT_EQ(stored(), nullptr);
  const auto kept = {"chat", "chat-archive", "notes-full", "ctx"};
  const auto derived = {"zh", "zh-engine", "summary", "asr-meta", "track-picked"};
  save("rss", 2);
  for (const auto& kinds : {kept, derived}) {
    for (const char* kind : kinds) put_blob(*state().db.lock(), "e", kind, "old");
  }
  put_blob(*state().db.lock(), "other", "zh", "old");

  save("whisper");

  EXPECT_EQ(stored(), parse_json(R"({"episodeId":"e","source":"whisper","language":"en",
                                     "segments":[{"start":0,"end":1,"text":"line 0"}]})"));
  for (const char* kind : kept) EXPECT_EQ(blob(kind), "old") << kind;
  for (const char* kind : derived) EXPECT_EQ(blob(kind), std::nullopt) << kind;
  const auto db = state().db.lock();
  EXPECT_EQ(fetch_blob(*db, "other", "zh"), "old");
  EXPECT_EQ(db->prepare("SELECT segments FROM transcripts").value<std::string>(),
            R"([{"start":0.0,"end":1.0,"text":"line 0"}])");
}

TEST_F(Store, AFailedSaveLeavesTheOldTranscriptBesideItsTranslation) {
  save("rss", 1, {{"zh", "old"}});
  const Transcript endless{"e", "whisper", "en", {{0, INFINITY, "for ever"}}};
  EXPECT_THAT(error_of([&] { transcripts::save_transcript(*state().db.lock(), endless); }), HasSubstr("not finite"));

  sql("CREATE TRIGGER broken BEFORE DELETE ON blobs BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  EXPECT_EQ(error_of([&] { save("whisper"); }), "disk trouble");

  EXPECT_EQ(stored()["source"], "rss");
  EXPECT_EQ(blob("zh"), "old");
}

}  // namespace
}  // namespace vorlane::test
