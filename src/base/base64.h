#pragma once

#include <string>
#include <string_view>

namespace vorlane {

std::string encode_base64(std::string_view bytes);
/// Takes the standard alphabet with its padding and nothing else, not even white space.
std::string decode_base64(std::string_view text);

}  // namespace vorlane
