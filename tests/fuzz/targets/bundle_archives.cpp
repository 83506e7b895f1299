#include <numeric>

#include "base/attempt.h"
#include "fuzz/targets.h"
#include "platform/archives.h"
#include "support/temp_folder.h"

namespace vorlane::fuzz {
namespace {

/// Without this, nearly every change to a tar header would be refused for its checksum alone.
std::string with_right_checksums(std::string archive) {
  constexpr size_t block_size = 512;
  constexpr size_t checksum_offset = 148;
  constexpr size_t magic_offset = 257;
  for (size_t block = 0; block + block_size <= archive.size(); block += block_size) {
    if (archive.compare(block + magic_offset, 5, "ustar") != 0) continue;
    archive.replace(block + checksum_offset, 8, 8, ' ');
    const auto* const bytes = reinterpret_cast<const unsigned char*>(&archive[block]);
    archive.replace(block + checksum_offset, 6, fmt::format("{:06o}", std::accumulate(bytes, bytes + block_size, 0)));
  }
  return archive;
}

void check_plain(const Path& path) {
  using std::filesystem::perms;
  std::error_code too_deep;
  const auto status = std::filesystem::symlink_status(path, too_deep);
  if (too_deep) return;
  require(is_regular_file(status) || is_directory(status), "only files and folders are made");
  require((status.permissions() & (perms::set_uid | perms::set_gid)) == perms::none, "no rights are handed on");
  for (const Path& entry : platform::list_folder(path)) check_plain(entry);
}

}  // namespace

void bundle_archives(std::string_view input) {
  const test::TempFolder outer;
  const Path folder = outer.path() / "bundle";
  attempt([&] { platform::unpack_archive(with_right_checksums(std::string(input)), folder); });
  for (const Path& entry : platform::list_folder(outer.path())) require(entry == folder, "nothing leaves the folder");
  check_plain(folder);
}

}  // namespace vorlane::fuzz
