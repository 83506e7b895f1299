#include "media/file_download.h"

#include "base/digest.h"
#include "base/random.h"
#include "base/text.h"

namespace vorlane::media {
namespace {

constexpr size_t start_length = 64;

Error incomplete_error() {
  return Error("下载不完整");
}

Error failure_error(const net::NetworkError& failure) {
  return Error("下载失败（{}）", net::network_error_message(failure));
}

net::Response request_file(const net::Network& network, const FileDownload& download) {
  try {
    // A compressed answer would not tell its length.
    net::Response response = network.http_client().send(
        {.url = download.address, .headers = {{"Accept-Encoding", "identity"}}, .cancel = download.cancel});
    if (!response.ok()) throw Error("下载失败（{}）", response.status());
    return response;
  } catch (const net::NetworkError& failure) {
    throw failure_error(failure);
  }
}

std::optional<std::string> next_piece(net::Response& response) {
  try {
    return response.next_chunk();
  } catch (const net::NetworkError& failure) {
    throw failure.kind() == net::NetworkError::Kind::time_out ? failure_error(failure) : incomplete_error();
  }
}

std::string content_type_of(const net::Response& response) {
  return to_ascii_lower(trim(split(response.header("Content-Type").value_or(""), ';').front()));
}

}  // namespace

DownloadedFile download_file(const net::Network& network, const FileDownload& download) {
  net::Response response = request_file(network, download);
  const auto total = response.content_length();

  platform::create_folders(download.target.parent_path());
  // A cancelled download of the same target may still be winding down, so each has a working name of its own.
  platform::PendingFile file(fmt::format("{}.{}.part", download.target.native(), random_token()));
  Digest digest(EVP_sha256());
  std::string start;
  uint64_t received = 0;
  while (const auto piece = next_piece(response)) {
    file.write(*piece);
    if (download.sha256) digest.add(*piece);
    start.append(*piece, 0, start_length - start.size());
    received += piece->size();
    if (download.on_progress) download.on_progress(received, total);
  }

  if (received == 0) throw incomplete_error();
  if (download.sha256 && !equals_ignoring_ascii_case(to_hex(digest.finish()), *download.sha256)) throw WrongDigest();
  if (download.check_start) download.check_start(start);
  file.commit(download.target);
  return {received, content_type_of(response)};
}

}  // namespace vorlane::media
