#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/cancel_flag.h"
#include "net/network.h"
#include "platform/files.h"

namespace vorlane::media {

struct FileDownload {
  std::string address;
  /// Its folder is created. What has this name stays as it is unless the download succeeds.
  Path target;
  CancelFlag cancel;
  /// Called for every piece that arrives: see `throttled`.
  std::function<void(uint64_t received, std::optional<uint64_t> total)> on_progress;
  /// The digest that the file must have, in hexadecimal digits.
  std::optional<std::string> sha256;
  /// Sees the file's first 64 bytes, and throws to refuse it.
  std::function<void(std::string_view start)> check_start;
};

struct DownloadedFile {
  uint64_t bytes = 0;
  /// In lower case, without parameters.
  std::string content_type;
};

/// The file arrived whole, but is not the one that was asked for.
class WrongDigest : public Error {
 public:
  WrongDigest() : Error("下载失败（SHA-256 校验不通过）") {}
};

/// Streams one address to the disk. Fails with "下载失败（…）", "下载不完整", `WrongDigest` or `Cancelled`, and then
/// leaves no file behind.
DownloadedFile download_file(const net::Network& network, const FileDownload& download);

}  // namespace vorlane::media
