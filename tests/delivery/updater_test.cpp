#include <climits>

#include "delivery/maker.h"
#include "delivery/semantic_version.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

TEST(SemanticVersions, AreOrderedByPrecedence) {
  using delivery::SemanticVersion;
  const char* const ascending[] = {"0.2.8",        "0.2.10",        "0.10.0",
                                   "1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                                   "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0"};
  for (size_t index = 1; index < std::size(ascending); ++index) {
    EXPECT_LT(SemanticVersion(ascending[index - 1]), SemanticVersion(ascending[index])) << ascending[index];
  }
  EXPECT_EQ(SemanticVersion("1.0.0+build.5"), SemanticVersion("1.0.0"));
}

class SelfUpdate : public AppTest {
 protected:
  SelfUpdate() {
    setup.update_key = maker.public_key();
    setup.launch.program = home.write_script("bin/vorlane", "echo old");
    outside.serve("/vorlane", executable);
    outside.serve(site, latest("0.3.0"));
  }

  std::string latest(const std::string& version) const {
    const Json package = {{"url", "https://a.example/vorlane"}, {"signature", maker.sign(executable)}};
    return Json{{"version", version}, {"notes", "Faster"}, {"platforms", {{manifest::platform_name, package}}}}.dump();
  }
  Json check() { return call("plugin:updater|check", {{"timeout", 20'000}}); }
  /// The arguments of every further step.
  Json open_update() { return {{"id", check()["id"]}, {"onEvent", channel}}; }
  std::string program_output() const { return platform::run_process({setup.launch.program}).output; }

  const std::string site = "vorlane.brenik.example/download/latest.json";
  const std::string repository = "code.brenik.example/brenik/vorlane/releases/latest/download/latest.json";
  const std::string channel = "__CHANNEL__:1";
  const std::string executable = "#!/bin/sh\necho new\n#" + std::string(500'000, '-');
  Maker maker;
};

TEST_F(SelfUpdate, OnlyANewerVersionIsOffered) {
  outside.serve(repository, latest("9.0.0"));
  for (const char* version : {"0.2.8", "0.2.7", "0.2.8-rc.1", "0.2.8+again"}) {
    outside.serve(site, latest(version));
    EXPECT_EQ(check(), nullptr) << version;
  }
  outside.serve(site, "", 204);
  EXPECT_EQ(check(), nullptr);
  outside.serve(site, latest("v0.2.10"));
  EXPECT_EQ(check(), parse_json(R"({"id": 1, "version": "0.2.10", "notes": "Faster"})"));
}

TEST_F(SelfUpdate, TheSecondEndpointStandsInForTheFirst) {
  outside.serve(repository, latest("0.4.0"));
  for (const std::string& unusable :
       {std::string("<html>"), latest("newest"), replace_all(latest("0.3.0"), "linux", "other")}) {
    outside.serve(site, unusable);
    EXPECT_EQ(check()["version"], "0.4.0") << unusable;
  }
  outside.serve(site, "", 503);
  EXPECT_EQ(check()["version"], "0.4.0");

  for (const auto& route : {site, repository}) outside.on(route, [&](auto&) -> net::ServerResponse { outside.hang(); });
  EXPECT_EQ(rejection("plugin:updater|check", {{"timeout", 50}}), "连接 code.brenik.example 超时，请检查网络或代理");
}

TEST_F(SelfUpdate, TheDownloadReportsItsProgressAndOnlyTheInstallationReplacesTheProgram) {
  const Json update = open_update();
  EXPECT_EQ(rejection("plugin:updater|install", update), "更新还没有下载");
  call("plugin:updater|download", update);
  EXPECT_EQ(program_output(), "old\n");

  const std::vector<Json> packets = desktop.events(channel);
  double received = 0;
  for (size_t index = 0; index < packets.size(); ++index) {
    EXPECT_EQ(packets[index]["index"], index);
    received += number_at(packets[index], "message", "data", "chunkLength").value_or(0);
  }
  EXPECT_EQ(number_at(packets.at(0), "message", "data", "contentLength"), executable.size());
  EXPECT_EQ(received, executable.size());
  EXPECT_EQ(boolean_at(packets.back(), "end"), true);

  home.write("bin/vorlane.tmp", executable + "\necho left by a run that was killed");
  call("plugin:updater|install", update);
  EXPECT_EQ(program_output(), "new\n");
  EXPECT_THAT(names_in(home.path() / "bin"), ElementsAre("vorlane"));
  call("plugin:resources|close", update);
  EXPECT_EQ(rejection("plugin:updater|install", update), "这个更新已失效，请重新检查");
}

TEST_F(SelfUpdate, ABadDownloadLeavesTheProgramWholeAndCanBeRepeated) {
  const Json update = open_update();
  outside.serve("/vorlane", executable + "\necho evil");
  EXPECT_EQ(rejection("plugin:updater|download_and_install", update), "更新包的签名不对");
  EXPECT_EQ(boolean_at(desktop.events(channel).back(), "end"), true);

  outside.on("/vorlane", [&](auto&) {
    net::StreamedBody half = outside.stream({executable.substr(0, executable.size() / 2)});
    half.length = executable.size();
    return net::ServerResponse{.body = std::move(half)};
  });
  EXPECT_THAT(rejection("plugin:updater|download_and_install", update), StartsWith("网络请求失败（a.example）"));
  EXPECT_EQ(rejection("plugin:updater|install", update), "更新还没有下载");
  EXPECT_EQ(program_output(), "old\n");

  outside.serve("/vorlane", executable);
  call("plugin:updater|download_and_install", update);
  EXPECT_EQ(program_output(), "new\n");
}

TEST_F(SelfUpdate, WhereNothingCanBeWrittenBesideTheProgramItStaysWhole) {
  // A read-only folder would not stop root, but a name that cannot grow any longer does.
  setup.launch.program = home.write_script(std::string(NAME_MAX, 'v'), "echo old");
  EXPECT_THAT(rejection("plugin:updater|download_and_install", open_update()),
              StartsWith("无法替换 " + setup.launch.program.string()));
  EXPECT_EQ(program_output(), "old\n");
}

}  // namespace
}  // namespace vorlane::test
