#include "media/audio_files.h"

#include <algorithm>

#include "base/text.h"
#include "net/url.h"

namespace vorlane::media {
namespace {

constexpr std::string_view extensions[] = {".mp3", ".m4a", ".mp4", ".aac", ".wav", ".ogg", ".opus", ".flac", ".webm"};

struct TypeExtension {
  std::string_view content_type;
  std::string_view extension;
};

constexpr TypeExtension type_extensions[] = {
    {"audio/mp4", ".m4a"},   {"audio/m4a", ".m4a"},     {"audio/x-m4a", ".m4a"},     {"video/mp4", ".mp4"},
    {"audio/aac", ".aac"},   {"audio/aacp", ".aac"},    {"audio/wav", ".wav"},       {"audio/x-wav", ".wav"},
    {"audio/wave", ".wav"},  {"audio/ogg", ".ogg"},     {"application/ogg", ".ogg"}, {"audio/opus", ".opus"},
    {"audio/flac", ".flac"}, {"audio/x-flac", ".flac"}, {"audio/webm", ".webm"},     {"video/webm", ".webm"},
};

}  // namespace

bool has_audio_extension(const Path& file) {
  return std::ranges::count(extensions, file.extension().native()) > 0;
}

std::string audio_extension(std::string_view address, std::string_view content_type) {
  const Path named = to_ascii_lower(net::Url::try_parse(address).value_or(net::Url()).path);
  if (has_audio_extension(named)) return named.extension();
  const auto* const typed = std::ranges::find(type_extensions, content_type, &TypeExtension::content_type);
  return std::string(typed == std::end(type_extensions) ? ".mp3" : typed->extension);
}

std::vector<Path> audio_files_named(const Path& folder, std::string_view stem) {
  std::vector<Path> files;
  for (const std::string_view extension : extensions) {
    Path file = (folder / stem) += extension;
    if (platform::is_file(file)) files.push_back(std::move(file));
  }
  return files;
}

}  // namespace vorlane::media
