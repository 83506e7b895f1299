#include "base/pattern.h"
#include "delivery/bundle_state.h"
#include "platform/run_process.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

class Pages : public AppTest {
 protected:
  net::Response get(const std::string& path, net::Headers headers = {}) {
    return state().network.http_client().send({.url = application().page_origin() + path, .headers = headers});
  }
  std::string entry_page() { return get("/?lang=ja").text(); }

  void plant(const delivery::BundleState& bundle_state, const std::vector<std::string>& folders) {
    for (const auto& folder : folders) home.write(data_dir() / "ui" / folder / "index.html", "bundle " + folder);
    delivery::write_ui_state(data_dir(), bundle_state);
  }
  delivery::BundleState stored() { return delivery::read_ui_state(data_dir()); }
};

TEST_F(Pages, TheEmbeddedSetAnswersEveryPath) {
  const std::string entry = entry_page();
  const std::string script(Pattern(R"re(src="(/assets/[^"]+\.js)")re").find(entry).value()[1]);
  EXPECT_EQ(get(replace_all(script, "-", "%2D") + "/").header("Content-Type"), "text/javascript");
  auto unknown = get("/some/view.js");
  EXPECT_EQ(unknown.header("Content-Type"), "text/html");
  EXPECT_EQ(unknown.header("Cache-Control"), "no-cache");
  EXPECT_EQ(unknown.text(), entry);
  EXPECT_EQ(call("ui_ready"), parse_json(R"({"shell": "0.2.8", "build": null, "makerServices": false})"));
}

TEST_F(Pages, ABundleServesOnlyItsOwnFiles) {
  plant({.committed = 7}, {"7"});
  home.write(data_dir() / "ui/7/assets/app.js", "script");
  // Sent by curl itself, because our client would tidy the paths.
  const auto status_of = [&](const std::string& path) {
    const std::string url = application().page_origin() + path;
    return platform::run_process({"/usr/bin/curl", {"-so/dev/null", "--path-as-is", "-w%{http_code}", url}}).output;
  };
  EXPECT_EQ(status_of("//assets/./app.js?v=1"), "200\n");
  for (const char* path :
       {"/../state.json", "/assets/../../state.json", "/%2E%2E/state.json", "/assets/", "/missing"}) {
    EXPECT_EQ(status_of(path), "404\n") << path;
  }
}

TEST_F(Pages, AStagedBundleIsTriedAtOnceAndCommittedByItsPage) {
  plant({.committed = 6, .staged = 7, .max_seen = 7}, {"6", "7", "7.tmp", "notes"});
  EXPECT_EQ(entry_page(), "bundle 7");
  EXPECT_EQ(call("ui_ready")["build"], 7);
  EXPECT_THAT(names_in(data_dir() / "ui"), ElementsAre("7", "notes", "state.json"));
  quit();
  EXPECT_EQ(entry_page(), "bundle 7");
}

TEST_F(Pages, TheWatchdogTakesBackABundleThatStaysSilent) {
  plant({.committed = 6, .staged = 7}, {"6", "7"});
  setup.bundle_trial = 1ms;
  application();
  ASSERT_TRUE(eventually([&] { return desktop.actions() == std::vector<std::string>{"reload"}; }));
  EXPECT_EQ(entry_page(), "bundle 6");
  EXPECT_EQ(call("ui_ready")["build"], 6);
  EXPECT_THAT(stored().failed, ElementsAre(7));
}

TEST_F(Pages, TheStartDropsWhatFailedVanishedOrBelongsToAnotherVersion) {
  plant({.committed = 5, .booting = 7, .staged = 7}, {"7"});
  EXPECT_THAT(entry_page(), HasSubstr("<title>Vorlane"));
  EXPECT_THAT(stored().failed, ElementsAre(7));
  EXPECT_EQ(stored().committed, std::nullopt);
  quit();
  home.write(data_dir() / "ui/state.json", R"({"shell": "0.2.7", "committed": 7, "failed": [], "max_seen": 7})");
  EXPECT_EQ(call("ui_ready")["build"], nullptr);
  EXPECT_THAT(names_in(data_dir() / "ui"), ElementsAre("state.json"));
}

TEST_F(Pages, OnlyOfflineCopiesHaveAnAddressAndOnlyWithTheToken) {
  const Path copy = home.write(data_dir() / "downloads/e 1.mp3", "0123456789");
  const std::string route = application().file_address_prefix().substr(application().page_origin().size());
  auto part = get(route + net::percent_encode(copy.string()), {{"Range", "bytes=3-5"}});
  EXPECT_EQ(part.status(), 206);
  EXPECT_EQ(part.header("Content-Range"), "bytes 3-5/10");
  EXPECT_EQ(part.text(), "345");

  home.write(data_dir() / "downloads/inner/e.mp3", "");
  std::filesystem::create_symlink("../vorlane.db", data_dir() / "downloads/link.mp3");
  for (const char* file : {"vorlane.db", "downloads/../vorlane.db", "downloads/inner/e.mp3", "downloads/link.mp3"}) {
    EXPECT_EQ(get(route + net::percent_encode((data_dir() / file).string())).status(), 403) << file;
  }
  EXPECT_EQ(get("/__files__/guess/" + net::percent_encode(copy.string())).status(), 403);
  EXPECT_EQ(std::filesystem::status(data_dir()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Pages, WithEveryPortTakenTheApplicationDoesNotStart) {
  const auto taken = platform::listen_on_any_port();
  setup.page_ports = {taken.port, taken.port};
  EXPECT_EQ(error_of([&] { application(); }),
            fmt::format("端口 {0} 到 {0} 都被其他程序占用，界面无法打开", taken.port));
}

}  // namespace
}  // namespace vorlane::test
