#include "platform/archives.h"

#include "platform/run_process.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

class Archives : public testing::Test {
 protected:
  /// Runs the commands in an empty folder. They are to write "../archive".
  Path make_archive(const std::string& commands) const {
    const std::string script = "rm -rf source; mkdir source; cd source; " + commands;
    const auto result = platform::run_process({"/bin/sh", {"-ec", script}, home.environment(), home.path()});
    EXPECT_TRUE(result.succeeded()) << result.errors;
    return home.path() / "archive";
  }

  TempFolder home;
  Path target = home.path() / "target";
};

TEST_F(Archives, FilesKeepTheirContentAndOnlyTheExecutableBit) {
  const Path archive = make_archive(
      "mkdir bin empty; seq 100000 >bin/tool; chmod 4755 bin/tool; printf text >沃澜..txt; "
      "tar --format=pax -czf ../archive bin/tool empty 沃澜..txt");
  platform::unpack_archive_file(archive, target);
  EXPECT_THAT(names_in(target), ElementsAre("bin", "empty", "沃澜..txt"));
  EXPECT_TRUE(platform::read_file(target / "bin/tool") == platform::read_file(home.path() / "source/bin/tool"));
  EXPECT_TRUE(platform::is_executable_file(target / "bin/tool"));
  EXPECT_FALSE(platform::is_executable_file(target / "沃澜..txt"));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(target / "bin/tool").permissions() & perms::set_uid, perms::none);
}

TEST_F(Archives, LinksAreMadeOnRequestIfTheyStayInTheirOwnFolder) {
  const auto unpack = [&](const std::string& link_target) {
    platform::remove_quietly(target);
    const Path archive = make_archive("printf code >lib.so.1; ln -s " + link_target + " lib.so; tar -czf ../archive *");
    return error_of([&] { platform::unpack_archive_file(archive, target, platform::Links::to_siblings); });
  };
  EXPECT_EQ(unpack("lib.so.1"), "(no error)");
  EXPECT_EQ(platform::read_file(target / "lib.so"), "code");
  for (const char* outside : {"..", "../source", "/etc/passwd", "./.."}) {
    EXPECT_THAT(unpack(outside), HasSubstr("neither a regular file")) << outside;
  }
}

TEST_F(Archives, WhateverCouldReachOutsideOrIsDamagedIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"ln -s .. link; tar -czf ../archive link", "neither a regular file"},
      {"touch a; ln a b; tar -czf ../archive a b", "neither a regular file"},
      {"mkfifo pipe; tar -czf ../archive pipe", "neither a regular file"},
      {"touch a; tar -Pczf ../archive --transform s,a,in/../../escaped, a", "leaves its folder"},
      {"touch a; tar -Pczf ../archive --transform s,a,$HOME/escaped, a", "leaves its folder"},
      {"seq 100000 >a; tar -cz a | head -c 100000 >../archive", "runcated"},
      {"seq 1000 >../archive", "Unrecognized archive format"},
  };
  for (const auto& [commands, fault] : cases) {
    const std::string bytes = platform::read_file(make_archive(commands)).value();
    EXPECT_THAT(error_of([&] { platform::unpack_archive(bytes, target); }), HasSubstr(fault)) << commands;
    platform::remove_quietly(target);
    EXPECT_THAT(names_in(home.path()), ElementsAre("archive", "source")) << commands;
  }
}

}  // namespace
}  // namespace vorlane::test
