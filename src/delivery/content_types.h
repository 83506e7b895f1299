#pragma once

#include <string>
#include <string_view>

namespace vorlane::delivery {

/// By the extension, exactly as it is written.
std::string page_content_type(std::string_view path);

/// Never a type that the web view would run: an offline copy is outside data on the page's own origin.
std::string media_content_type(std::string_view path);

}  // namespace vorlane::delivery
