#pragma once

#include <openssl/evp.h>

#include <string>
#include <string_view>

#include "base/handle.h"

namespace vorlane {

/// A digest of bytes that arrive in pieces: `Digest(EVP_sha256())`.
class Digest {
 public:
  explicit Digest(const EVP_MD* algorithm);
  Digest& add(std::string_view bytes);
  /// The raw digest.
  std::string finish();

 private:
  Handle<EVP_MD_CTX, EVP_MD_CTX_free> context_;
};

std::string to_hex(std::string_view bytes);
std::string sha1_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);
std::string hmac_sha256_hex(std::string_view key, std::string_view bytes);

/// Compares in a time that does not tell how much of a guess was right.
bool secrets_match(std::string_view left, std::string_view right);

/// The first `digits` hexadecimal digits of the text's SHA-1 digest.
std::string short_id(std::string_view text, size_t digits);

}  // namespace vorlane
