#include "base/error.h"

#include <system_error>

namespace vorlane {
namespace {

constexpr const char* disk_full_text = "磁盘已满，请腾出一些空间后再试";

std::string describe(int code) {
  if (code == ENOSPC) return disk_full_text;
  return fmt::format("{} (os error {})", std::generic_category().message(code), code);
}

}  // namespace

DiskFull::DiskFull() : Error(disk_full_text) {}

SystemError::SystemError(int code) : Error(describe(code)) {}

}  // namespace vorlane
