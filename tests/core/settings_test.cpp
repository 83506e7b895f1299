#include "base/digest.h"
#include "core/api_keys.h"
#include "core/stored_texts.h"
#include "support/app_fixture.h"

namespace vorlane::test {

using Settings = AppTest;

TEST_F(Settings, AreStoredWholeAndAppliedNowAndAtTheNextStart) {
  EXPECT_EQ(call("get_settings"), nullptr);
  call("set_settings",
       parse_json(R"({"settings": {"ytCookiesBrowser": "edge", "proxy": "p:1", "a": {"d": 2, "c": 3}}})"));
  EXPECT_THAT(rejection("set_settings", {{"settings", {{"proxy", "http://"}}}}), StartsWith("代理地址无效："));
  for (int start = 0; start < 2; ++start, quit()) {
    EXPECT_EQ(get_setting(*state().db.lock(), "app"), R"({"a":{"c":3,"d":2},"proxy":"p:1","ytCookiesBrowser":"edge"})");
    EXPECT_EQ(state().network.configured_proxy(), "p:1");
    EXPECT_EQ(state().cookie_browser.get(), "edge");
  }
  call("set_settings", {{"settings", nullptr}});
  EXPECT_EQ(state().network.configured_proxy() + state().cookie_browser.get(), "");
}

TEST_F(Settings, ThatCannotBeUsedDoNotStopTheStart) {
  put_setting(*state().db.lock(), "app", R"({"proxy": "http://", "ytCookiesBrowser": "edge"})");
  quit();
  EXPECT_EQ(state().cookie_browser.get(), "edge");
  put_setting(*state().db.lock(), "app", "{");
  quit();
  EXPECT_EQ(call("get_settings"), nullptr);
}

TEST_F(Settings, ThatCannotBeReadAreKeptInAFileOfTheirOwnBeforeThePageCanSaveOverThem) {
  const std::pair<std::string, std::string_view> damages[] = {
      {R"({"proxy": "p:1", "providers": {"deepseek")", "TEXT"},
      {"{\"proxy\": \"p:\xff\"}", "TEXT"},
      {std::string("\0\x89PNG", 5), "BLOB"},
  };
  for (const auto& [damaged, stored_as] : damages) {
    state().db.lock()->run_batch(
        fmt::format("INSERT OR REPLACE INTO settings VALUES('app', CAST(X'{}' AS {}))", to_hex(damaged), stored_as)
            .c_str());
    quit();
    const Json kept = call("unreadable_settings");
    ASSERT_TRUE(kept.is_string()) << stored_as;
    const Path file = kept.get<std::string>();
    EXPECT_EQ(file.parent_path(), data_dir());
    EXPECT_THAT(file.filename().string(),
                testing::MatchesRegex(R"(unreadable-settings-[0-9]{8}-[0-9]{6}(-[0-9])?\.txt)"));

    EXPECT_EQ(call("get_settings"), nullptr);
    call("set_settings", {{"settings", {{"onboarded", false}}}});
    quit();
    EXPECT_EQ(call("unreadable_settings"), nullptr);
    EXPECT_EQ(platform::read_file(file), damaged);
  }
  EXPECT_EQ(std::ranges::count_if(platform::list_folder(data_dir()),
                                  [](const Path& each) { return each.stem().string().starts_with("unreadable"); }),
            std::size(damages));
}

TEST_F(Settings, AnEmptyBlobIsNotAMissingOne) {
  const Json key = {{"episodeId", "_app"}, {"kind", "favorites"}};
  EXPECT_EQ(call("get_blob", key), nullptr);
  call("set_blob", {{"episodeId", "_app"}, {"kind", "favorites"}, {"data", ""}});
  EXPECT_EQ(call("get_blob", key), "");
}

TEST_F(Settings, ABlobThatIsNotAValidTextIsReadAsFarAsItCanBe) {
  const Json key = {{"episodeId", "e"}, {"kind", "chat"}};
  for (const char* stored_as : {"TEXT", "BLOB"}) {
    state().db.lock()->run_batch(
        fmt::format("INSERT OR REPLACE INTO blobs VALUES('e', 'chat', CAST(X'5B2261FF225D' AS {}))", stored_as)
            .c_str());
    EXPECT_EQ(call("get_blob", key), "[\"a\uFFFD\"]") << stored_as;
  }
}

TEST_F(Settings, KeysAreTrimmedAndABlankOneDeletes) {
  call("set_api_key", {{"provider", "openai"}, {"key", "\u3000sk-1 \n"}});
  EXPECT_EQ(get_api_key(state(), "openai"), "sk-1");
  EXPECT_EQ(call("has_api_key", {{"provider", "openai"}}), true);
  call("set_api_key", {{"provider", "openai"}, {"key", "  "}});
  EXPECT_EQ(call("has_api_key", {{"provider", "openai"}}), false);
}

}  // namespace vorlane::test
