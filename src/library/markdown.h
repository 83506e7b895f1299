#pragma once

#include <string>
#include <string_view>

namespace vorlane::library {

/// The little Markdown that the maker's articles use: headings, lists, quotes, bold, links and code. Images are
/// dropped.
std::string markdown_to_html(std::string_view markdown);

}  // namespace vorlane::library
