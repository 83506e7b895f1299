#include "base/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "base/error.h"

namespace vorlane {
namespace {

bool is_base64_symbol(char symbol) {
  return (symbol >= 'A' && symbol <= 'Z') || (symbol >= 'a' && symbol <= 'z') || (symbol >= '0' && symbol <= '9') ||
         symbol == '+' || symbol == '/';
}

/// Runs one of OpenSSL's block coders, which also write a closing zero.
std::string code(auto coder, std::string_view input, size_t output_size) {
  std::string output(output_size, '\0');
  coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
        static_cast<int>(input.size()));
  return output;
}

}  // namespace

std::string encode_base64(std::string_view bytes) {
  return code(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string decode_base64(std::string_view text) {
  const auto symbols = text.substr(0, text.find_last_not_of('=') + 1);
  if (const auto* odd = std::ranges::find_if_not(symbols, is_base64_symbol); odd != symbols.end()) {
    throw Error("invalid Base64: byte {} at offset {}", static_cast<unsigned char>(*odd), odd - symbols.begin());
  }
  const size_t padding = text.size() - symbols.size();
  if (text.size() % 4 != 0 || padding > 2) throw Error("invalid Base64: wrong length or padding");

  std::string bytes = code(EVP_DecodeBlock, text, text.size() / 4 * 3);
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace vorlane
