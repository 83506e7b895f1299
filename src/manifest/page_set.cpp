#include "manifest/page_set.h"

#include <brotli/decode.h>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "manifest/embedded_files.h"
#include "net/url.h"

namespace vorlane::manifest {
namespace {

std::string key_of(std::string_view request_path) {
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  const std::string path = replace_all(net::percent_decode(request_path), "\\", "/");
  return '/' + path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

std::string decompress(const EmbeddedFile& file) {
  std::string bytes(file.plain_size, '\0');
  size_t size = bytes.size();
  const auto result =
      BrotliDecoderDecompress(file.brotli_stream.size(), reinterpret_cast<const uint8_t*>(file.brotli_stream.data()),
                              &size, reinterpret_cast<uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS) throw Error("the embedded file {} is damaged", file.path);
  return bytes;
}

}  // namespace

std::optional<Page> find_embedded_page(std::string_view request_path) {
  const std::string key = key_of(request_path);
  for (const std::string& path : {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    const auto file = std::ranges::find(embedded_pages, path, &EmbeddedFile::path);
    if (file != embedded_pages.end()) return Page{file->path, decompress(*file)};
  }
  return std::nullopt;
}

}  // namespace vorlane::manifest
