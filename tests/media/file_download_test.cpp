#include "media/file_download.h"

#include "base/digest.h"
#include "media_fixture.h"

namespace vorlane::test {
namespace {

using FileDownload = MediaTest;

TEST_F(FileDownload, OnlyAFileWithTheRightDigestReplacesTheTarget) {
  outside.on("/model", [&](const auto&) { return net::ServerResponse{.body = outside.stream({"new ", "model"})}; });
  const Path target = home.write("models/model.bin", "old model");
  std::pair<uint64_t, std::optional<uint64_t>> progress;
  media::FileDownload download{
      .address = "https://models.example/model",
      .target = target,
      .on_progress = [&](uint64_t received, auto total) { progress = {received, total}; },
      .sha256 = sha256_hex("another model"),
  };
  EXPECT_THROW(media::download_file(state().network, download), media::WrongDigest);
  EXPECT_EQ(platform::read_file(target), "old model");
  EXPECT_THAT(names_in(target.parent_path()), ElementsAre("model.bin"));

  download.sha256 = sha256_hex("new model");
  media::download_file(state().network, download);
  EXPECT_EQ(platform::read_file(target), "new model");
  EXPECT_THAT(progress, testing::Pair(9, std::nullopt));
}

}  // namespace
}  // namespace vorlane::test
