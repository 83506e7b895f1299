#include "base/json.h"
#include "core/episode.h"
#include "core/schema.h"
#include "core/stored_texts.h"
#include "core/transcript.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

constexpr const char* file_before_deep_reads = R"sql(
  CREATE TABLE episodes(id TEXT PRIMARY KEY, show_id TEXT NOT NULL, guid TEXT NOT NULL, title TEXT NOT NULL,
    published INTEGER, duration REAL, audio_url TEXT, video_id TEXT, link TEXT, cover TEXT, notes TEXT,
    transcript_url TEXT, transcript_type TEXT, progress REAL NOT NULL DEFAULT 0);
  INSERT INTO episodes(id,show_id,guid,title,transcript_type) VALUES('deep','s','g','t','brenik'), ('plain','s','g','t',NULL);
)sql";

TEST(Database, MigratesAnOlderFileWhollyOrNotAtAll) {
  const TempFolder folder;
  Database old(database_file(folder.path()));
  old.run_batch(file_before_deep_reads);
  old.run_batch("CREATE TRIGGER fault BEFORE UPDATE ON episodes BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_EQ(error_of([&] { open_database(folder.path()); }), "disk full");
  old.run_batch("DROP TRIGGER fault");

  for (int start = 0; start < 2; ++start) {
    Database db = open_database(folder.path());
    EXPECT_TRUE(require_episode(db, "deep").deep);
    EXPECT_FALSE(require_episode(db, "plain").deep);
    EXPECT_EQ(db.prepare("SELECT group_concat(title) FROM shows").value<std::string>(), "单独打开");
  }
}

TEST(Database, ReadsAnEpisodeStrictly) {
  const TempFolder folder;
  Database db = open_database(folder.path());
  db.prepare("INSERT INTO episodes(id,show_id,guid,title,duration) VALUES('e','gone',?1,?2,1800)").run("", "bad \xFF");
  EXPECT_EQ(
      json_text(require_episode(db, "e")),
      "{\"id\":\"e\",\"showId\":\"gone\",\"guid\":\"\",\"title\":\"bad \uFFFD\","
      R"("published":null,"duration":1800.0,"audioUrl":null,"videoId":null,"link":null,"cover":null,"notes":null,)"
      R"("transcriptUrl":null,"transcriptType":null,"progress":0.0,"hasTranscript":false,"showTitle":null,)"
      R"("deep":false})");
  EXPECT_EQ(error_of([&] { require_episode(db, "other"); }), "节目不存在");
  db.run_batch("UPDATE episodes SET published=1.5");
  EXPECT_EQ(error_of([&] { read_episode_row(db, "e"); }), "节目库里有一条记录已损坏，读不出来（published）");
}

TEST(Database, SaysPlainlyThatTheDiskIsFullAndKeepsWhatIsStored) {
  const TempFolder folder;
  Database db = open_database(folder.path());
  put_blob(db, "owner", "kind", "kept");
  db.run_batch("PRAGMA max_page_count=1");  // No more pages than it has now.
  EXPECT_EQ(error_of([&] { put_blob(db, "owner", "kind", std::string(1 << 16, 'x')); }),
            "磁盘已满，请腾出一些空间后再试");
  EXPECT_EQ(fetch_blob(db, "owner", "kind"), "kept");
}

TEST(Database, ADamagedFileIsNamedAndLeftAsItIs) {
  const TempFolder folder;
  const Path file = database_file(folder.path());
  {
    Database db = open_database(folder.path());
    put_blob(db, "owner", "kind", std::string(1 << 16, 'x'));
  }
  const std::string whole = platform::read_file(file).value();
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(whole.size(), 'x')}) {
    platform::replace_file(file, damaged);
    EXPECT_EQ(error_of([&] { open_database(folder.path()); }), "节目库文件已损坏，读不出来：" + file.native());
    EXPECT_EQ(platform::read_file(file), damaged);
  }
}

TEST(Database, TheInstallIdIsMadeOnceAndNeverFails) {
  const TempFolder folder;
  Database db = open_database(folder.path());
  EXPECT_EQ(install_id(db), install_id(db));
  db.run_batch("DROP TABLE settings");
  EXPECT_EQ(install_id(db).size(), 36);
}

TEST(Segments, AreReadInBothStoredFormsAndNoOther) {
  const Segment segment{0, 1.5, "a"};
  EXPECT_THAT(parse_segments(R"([[0, 1.5, "a"], {"text": "a", "x": [{"text": 1}, null], "end": 1.5, "start": 0}] )"),
              ElementsAre(segment, segment));
  EXPECT_THAT(parse_segments("[]"), IsEmpty());
  for (const char* text :
       {"{}", "1", "[1]", "[] x", "[[0, 1]]", R"([[0, 1, "a", 2]])", R"([[0, "1", "a"]])", R"([[0, 1, ["a"]]])",
        R"([{"start": 0, "end": 1}])", R"([{"start": 0, "end": 1, "text": null}])",
        R"([{"start": 0, "start": 0, "end": 1, "text": "a"}])"}) {
    EXPECT_EQ(error_of([&] { parse_segments(text); }), "这份字幕已损坏，读不出来") << text;
  }
}

}  // namespace
}  // namespace vorlane::test
