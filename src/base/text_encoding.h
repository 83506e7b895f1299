#pragma once

#include <string>
#include <string_view>

namespace vorlane {

/// A published text's bytes as UTF-8. A byte-order mark decides first, then the charset its sender declared, then
/// the bytes themselves: UTF-8 when most of their sequences are, else the encoding they look like, else Windows-1252.
/// Valid UTF-8 outweighs a declared single-byte charset when it holds anything beyond ASCII, and any declared
/// charset in a WebVTT file. A declared charset that no converter knows is passed over. What cannot be decoded
/// becomes U+FFFD.
std::string decode_text(std::string bytes, std::string_view declared_charset = {});

/// The charset parameter of a Content-Type value, or an empty text.
std::string charset_of_content_type(std::string_view content_type);

}  // namespace vorlane
