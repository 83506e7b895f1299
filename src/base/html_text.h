#pragma once

#include <string>
#include <string_view>

namespace vorlane {

/// Decodes numeric character references and the six common named ones. Tags stay.
std::string unescape_html_text(std::string_view text);

}  // namespace vorlane
