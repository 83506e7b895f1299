#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace vorlane::fuzz {
namespace {

TEST(FuzzTargets, TakeEverySeedAndPastFinding) {
  for (const Target& target : targets) {
    const auto files = platform::list_folder(Path(FUZZ_FIXTURES) / target.name);
    EXPECT_FALSE(files.empty()) << target.name;
    for (const Path& file : files) EXPECT_NO_THROW(target.run(platform::read_file(file).value())) << file;
  }
}

}  // namespace
}  // namespace vorlane::fuzz
