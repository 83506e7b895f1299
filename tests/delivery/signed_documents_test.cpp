#include "base/digest.h"
#include "core/stored_texts.h"
#include "delivery/bundle_state.h"
#include "delivery/maker.h"
#include "delivery/remote_config.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

class SignedDocuments : public AppTest {
 protected:
  SignedDocuments() { setup.update_key = maker.public_key(); }

  void publish(const std::string& route, const std::string& document) {
    outside.serve(route, document);
    outside.serve(route + ".sig", maker.sign(document));
  }

  Maker maker;
};

class BundleCheck : public SignedDocuments {
 protected:
  /// Publishes the archive with a fitting manifest, to which the changes are then made.
  void offer(delivery::Build build, const char* changes = "{}") {
    const std::string route = fmt::format("/{}.tar.gz", build);
    outside.serve(route, archive);
    Json manifest = {{"build", build},
                     {"shell", "0.2.8"},
                     {"url", outside.address(route)},
                     {"sha256", sha256_hex(archive)},
                     {"size", archive.size()}};
    manifest.update(parse_json(changes));
    publish(manifest_route, manifest.dump());
  }

  std::string page(const std::string& path) {
    return state().network.http_client().send({.url = application().page_origin() + path}).text();
  }
  std::vector<std::string> ui_entries() { return names_in(data_dir() / "ui"); }
  delivery::BundleState stored() { return delivery::read_ui_state(data_dir()); }

  const std::string manifest_route = "api.brenik.example/tools/ui/manifest.json";
  std::string archive = maker.pack("printf entry >index.html; mkdir assets; printf module >assets/late.js");
};

TEST_F(BundleCheck, ANewerBuildReplacesTheStagedOneAndIsServedFromTheNextStart) {
  offer(7);
  EXPECT_EQ(call("ui_check"), "staged:7");
  EXPECT_EQ(call("ui_check"), "none");
  offer(8);
  home.write(data_dir() / "ui/8.tmp/leftover", "");
  EXPECT_EQ(call("ui_check"), "staged:8");
  EXPECT_THAT(ui_entries(), ElementsAre("8", "install-id", "state.json"));
  EXPECT_THAT(names_in(data_dir() / "ui/8"), ElementsAre("assets", "index.html"));
  EXPECT_THAT(page("/"), HasSubstr("<title>Vorlane"));
  quit();
  EXPECT_EQ(page("/"), "entry");
}

TEST_F(BundleCheck, WhatIsNotMeantForThisInstallationIsNotDownloaded) {
  delivery::write_ui_state(data_dir(), {.failed = {9}, .max_seen = 6});
  // The digest of "abc" begins with 0xBA, which is bucket 72.
  const Path identity = home.write(data_dir() / "ui/install-id", "abc\n");
  for (const char* changes :
       {R"({"shell": "0.2.9"})", R"({"build": 6})", R"({"build": 9})", R"({"rollout": 72})", R"({"rollback": true})"}) {
    offer(7, changes);
    EXPECT_EQ(call("ui_check"), "none") << changes;
  }
  EXPECT_THAT(outside.requests("/7.tar.gz"), IsEmpty());
  offer(7, R"({"rollout": 73})");
  EXPECT_EQ(call("ui_check"), "staged:7");
  EXPECT_EQ(platform::read_file(identity), "abc\n");
}

TEST_F(BundleCheck, AFaultyManifestOrArchiveChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rollout": 300})", "界面更新清单格式不对"},
      {R"({"build": "7"})", "界面更新清单格式不对"},
      {R"({"notes": null})", "界面更新清单格式不对"},
      {R"({"size": 0})", "界面更新包大小不对"},
      {R"({"size": 41943041})", "界面更新包大小不对"},
      {R"({"size": 41943040})", "界面更新包校验失败"},
      {R"({"sha256": "00"})", "界面更新包校验失败"},
      {R"({"url": "https://a.example/gone"})", "请求失败（404）：https://a.example/gone"},
  };
  for (const auto& [changes, error] : cases) {
    offer(7, changes);
    EXPECT_EQ(rejection("ui_check"), error) << changes;
  }
  for (const char* text : {R"({"build": 7})", R"({"build": 7, "shell": "0.2.8", "build": 8})", "[]"}) {
    publish(manifest_route, text);
    EXPECT_EQ(rejection("ui_check"), "界面更新清单格式不对") << text;
  }

  archive = maker.pack("mkdir dist; touch dist/index.html");
  offer(7);
  EXPECT_EQ(rejection("ui_check"), "界面更新包缺少 index.html");
  archive = maker.pack("touch index.html; ln -s ../../vorlane.db secrets");
  offer(7);
  EXPECT_THAT(rejection("ui_check"), HasSubstr("neither a regular file"));

  EXPECT_THAT(ui_entries(), ElementsAre("install-id", "state.json"));
  EXPECT_EQ(stored().max_seen, 0);
}

TEST_F(BundleCheck, TheDownloadStopsOnceItPassesTheDeclaredSize) {
  offer(7);
  outside.on("/7.tar.gz",
             [&](auto&) { return net::ServerResponse{.body = outside.stream({archive, "x"}, StandIn::Then::hang)}; });
  EXPECT_EQ(rejection("ui_check"), "界面更新包校验失败");
}

TEST_F(BundleCheck, ARollBackSparesThePagesBeingServedUntilTheNextStart) {
  offer(7);
  call("ui_check");
  quit();
  call("ui_ready");
  offer(8);
  call("ui_check");

  offer(10, R"({"rollback": true})");
  EXPECT_EQ(call("ui_check"), "rollback");
  call("ui_ready");
  EXPECT_EQ(page("/assets/late.js"), "module");
  EXPECT_THAT(ui_entries(), ElementsAre("7", "install-id", "state.json"));
  quit();

  EXPECT_EQ(call("ui_ready")["build"], nullptr);
  EXPECT_THAT(ui_entries(), ElementsAre("install-id", "state.json"));
  offer(10);
  EXPECT_EQ(call("ui_check"), "none");
}

TEST_F(BundleCheck, OverlappingChecksAndPrunesLeaveOneWholeBundle) {
  archive = maker.pack("seq 300 | xargs touch index.html");
  offer(7);
  std::vector<std::future<Json>> checks(6);
  for (auto& check : checks) check = start_call("ui_check");
  std::vector<Json> answers;
  for (auto& check : checks) {
    while (check.wait_for(1ms) != std::future_status::ready) call("ui_ready");
    answers.push_back(check.get());
  }
  EXPECT_EQ(std::ranges::count(answers, Json("staged:7")), 1);
  EXPECT_EQ(names_in(data_dir() / "ui/7").size(), 301);
}

TEST_F(BundleCheck, ASlowCheckDoesNotUndoANewerOne) {
  std::promise<void> overtaken;
  offer(7);
  outside.on("/7.tar.gz", [&, go_on = overtaken.get_future().share()](auto&) {
    go_on.wait();
    return net::ServerResponse{.body = archive};
  });
  auto slow = start_call("ui_check");
  ASSERT_TRUE(eventually([&] { return !outside.requests("/7.tar.gz").empty(); }));
  offer(8);
  EXPECT_EQ(call("ui_check"), "staged:8");
  overtaken.set_value();
  EXPECT_EQ(slow.get(), "none");
  EXPECT_EQ(stored().staged, 8);
}

TEST_F(BundleCheck, AManifestFromAnotherAddressNeedsTheSameKey) {
  setup.launch.environment.variables["VORLANE_UI_MANIFEST"] = "https://a.example/trial.json";
  const std::string manifest = R"({"build": 7, "shell": "0.2.9"})";
  publish("a.example/trial.json", manifest);
  EXPECT_EQ(call("ui_check"), "none");
  outside.serve("a.example/trial.json.sig", Maker().sign(manifest));
  EXPECT_EQ(rejection("ui_check"), "界面更新的签名不对");
}

TEST_F(SignedDocuments, TheConfigurationIsReplacedOnlyByAVerifiedOne) {
  const std::string route = "api.brenik.example/tools/config.json";
  publish(route, R"({"z": 1, "a": {"y": 2, "b": 3}})");
  EXPECT_EQ(call("refresh_config"), nullptr);
  outside.serve(route, R"({"z": 2})");
  EXPECT_EQ(rejection("refresh_config"), "界面更新的签名不对");
  publish(route, "<html>");
  EXPECT_THAT(rejection("refresh_config"), HasSubstr("parse error"));
  EXPECT_EQ(get_setting(*state().db.lock(), remote_config_row), R"({"a":{"b":3,"y":2},"z":1})");
}

TEST_F(SignedDocuments, TheConfigurationsClientsAreUsedAtOnce) {
  publish("/tools/config.json", R"({"youtubeClients": [{"name": "FRESH", "version": "1.0", "sdk": 0}]})");
  media::YoutubePlayer player(state());
  delivery::refresh_config(state(), delivery::Publisher(state(), maker.public_key()), player);
  EXPECT_THROW(player.youtube_player_request("abcdefghijk"), Error);
  EXPECT_THAT(outside.requests().back().body, HasSubstr("FRESH"));
}

TEST_F(SignedDocuments, WithoutAKeyNothingIsFetched) {
  setup.update_key.clear();
  EXPECT_EQ(rejection("ui_check"), "缺少更新公钥");
  EXPECT_EQ(rejection("refresh_config"), "缺少更新公钥");
  EXPECT_THAT(outside.requests(), IsEmpty());
}

}  // namespace
}  // namespace vorlane::test
