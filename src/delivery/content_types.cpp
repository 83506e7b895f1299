#include "delivery/content_types.h"

#include <algorithm>
#include <span>

namespace vorlane::delivery {
namespace {

struct ContentType {
  std::string_view extension;
  std::string_view type;
};

constexpr ContentType page_types[] = {
    {"js", "text/javascript"},    {"mjs", "text/javascript"},   {"css", "text/css"},
    {"html", "text/html"},        {"json", "application/json"}, {"webmanifest", "application/json"},
    {"svg", "image/svg+xml"},     {"png", "image/png"},         {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},       {"webp", "image/webp"},       {"ico", "image/x-icon"},
    {"woff", "font/woff"},        {"woff2", "font/woff2"},      {"ttf", "font/ttf"},
    {"wasm", "application/wasm"}, {"wav", "audio/wav"},         {"mp3", "audio/mpeg"},
};

constexpr ContentType media_types[] = {
    {"mp3", "audio/mpeg"}, {"m4a", "audio/mp4"},  {"mp4", "audio/mp4"},   {"aac", "audio/aac"},   {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},  {"opus", "audio/ogg"}, {"flac", "audio/flac"}, {"webm", "audio/webm"},
};

std::string content_type(std::span<const ContentType> types, std::string_view path) {
  const auto found = std::ranges::find(types, path.substr(path.rfind('.') + 1), &ContentType::extension);
  return std::string(found == types.end() ? "application/octet-stream" : found->type);
}

}  // namespace

std::string page_content_type(std::string_view path) {
  return content_type(page_types, path);
}

std::string media_content_type(std::string_view path) {
  return content_type(media_types, path);
}

}  // namespace vorlane::delivery
