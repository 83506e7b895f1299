#pragma once

#include <string>

namespace vorlane {

/// A document's bytes as UTF-8. Valid UTF-8 stays as it is, whatever it declares; anything else is decoded by its
/// byte-order mark or its XML declaration. What cannot be decoded becomes U+FFFD.
std::string decode_xml_bytes(std::string bytes);

}  // namespace vorlane
