#pragma once

#include <span>
#include <string_view>

// The build writes the definitions, with tools/embed-files.mjs.
namespace vorlane::manifest {

struct EmbeddedFile {
  std::string_view path;
  size_t plain_size;
  std::string_view brotli_stream;
};

/// The page set, by paths such as "/index.html".
extern const std::span<const EmbeddedFile> embedded_pages;

/// The logo, as a PNG image of 128 by 128 pixels.
extern const std::string_view window_icon;

}  // namespace vorlane::manifest
