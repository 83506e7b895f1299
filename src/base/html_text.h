#pragma once

#include <string>
#include <string_view>

namespace vorlane {

/// Decodes numeric character references and the six common named ones. Tags stay.
std::string unescape_html_text(std::string_view text);

std::string replace_tags(std::string_view html, std::string_view replacement);

}  // namespace vorlane
