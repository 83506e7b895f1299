#include "media_fixture.h"

namespace vorlane::test {
namespace {

using Storage = MediaTest;

TEST_F(Storage, EachPartIsMeasuredAndLinksAreNeitherCountedNorFollowed) {
  const Path elsewhere = home.write("elsewhere/large", "1234567890").parent_path();
  home.write(data_dir() / "downloads/e1.mp3", "1");
  home.write(data_dir() / "models/qwen/model.gguf", "12");
  home.write(data_dir() / "work/job/audio.wav", "123");
  std::filesystem::create_symlink(elsewhere, data_dir() / "work/link");

  const Json sizes = call("storage_info");
  const auto size_of = [&](const char* name) { return std::filesystem::file_size(data_dir() / name); };
  const auto library = size_of("vorlane.db") + size_of("vorlane.db-wal") + size_of("vorlane.db-shm");
  EXPECT_EQ(sizes, (Json{{"downloads", 1}, {"models", 2}, {"library", library}, {"temp", 3}}));

  call("clear_temp");
  EXPECT_THAT(work_folders(), IsEmpty());
  EXPECT_THAT(names_in(elsewhere), ElementsAre("large"));
}

TEST_F(Storage, OnlyTheThreeKnownFoldersAreOpenedAndTheyExistByThen) {
  for (const char* kind : {"downloads", "models", "../.."}) call("open_data_folder", {{"kind", kind}});
  const std::string open = "open " + data_dir().string();
  EXPECT_THAT(desktop.actions(), ElementsAre(open + "/downloads", open + "/models", open));
  EXPECT_TRUE(platform::is_folder(data_dir() / "models"));
}

}  // namespace
}  // namespace vorlane::test
