#include "library/search_query.h"
#include "library_fixture.h"

namespace vorlane::test {
namespace {

class ShowSearch : public LibraryTest {
 protected:
  Json search(const std::string& query) { return call("search_show", {{"showId", "show"}, {"query", query}}); }
};

TEST_F(ShowSearch, AnswersTitlesThenNotesThenTranscripts) {
  plant("other", {{.id = "elsewhere", .title = "hello world"}});
  plant("show", {{.id = "spoken", .published = 3},
                 {.id = "noted", .published = 2, .notes = "<p>Hello</p><p>World</p>"},
                 {.id = "titled", .title = "WORLD, hello", .published = 1, .notes = "hello world"}});
  plant_transcript("spoken", R"([[0, 1, "hello"], [1, 2, "world"], [2.5, 3, "Hello, world"], [3, 4, "hello world"]])");
  plant_blob("spoken", "zh", R"([null, "世界", "你好"])");
  put_tr_cache(*state().db.lock(), tr_cache_key("zh-CN", "WORLD, hello"), "世界");

  const Json hits = search("hello\u3000World");
  EXPECT_EQ(column(column(hits, "episode"), "id"), Json({"titled", "noted", "spoken"}));
  EXPECT_THAT(hits, ElementsAre(HasMembers(R"({"field": "title", "snippet": "", "time": null})"),
                                HasMembers(R"({"field": "notes", "snippet": "Hello World", "time": null})"),
                                HasMembers(R"({"field": "transcript", "snippet": "Hello, world 你好", "time": 2.5})")));
  EXPECT_EQ(column(search("世界 world"), "time"), Json({nullptr, 1}));
  for (const char* query : {"helloworld", "hello absent", "<p>", " \t"}) EXPECT_THAT(search(query), IsEmpty()) << query;
}

TEST_F(ShowSearch, SeesThroughEscapesAndGoesOnPastDamagedRows) {
  plant("show", {{.id = "damaged", .published = 2}, {.id = "escaped", .published = 1}, {.id = "numbered"}});
  plant_transcript("damaged", R"([[0, 1, "a/b café")");
  plant_transcript("escaped", R"([[1, 2, "\"a\/b\""]])");
  plant_blob("escaped", "zh", "[7]");
  plant_transcript("numbered", R"([[2, 3, "CAF\u00c9"]])");
  EXPECT_EQ(column(search("\"a/b"), "time"), Json({1}));
  EXPECT_EQ(column(search("café"), "time"), Json({2}));
}

TEST(SearchSnippet, CountsCharactersAroundTheFirstWord) {
  const auto times = [](const std::string& piece, int count) {
    return replace_all(std::string(count, '.'), ".", piece);
  };
  const library::SearchQuery query("x other");
  EXPECT_EQ(query.search_snippet(times("中", 25) + "X" + times("文", 44)), times("中", 25) + "X" + times("文", 44));
  EXPECT_EQ(query.search_snippet(times("İ", 26) + "X" + times("文", 45)),
            "…" + times("İ", 25) + "X" + times("文", 44) + "…");
}

}  // namespace
}  // namespace vorlane::test
