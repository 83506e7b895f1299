#include "base/digest.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <array>

#include "base/error.h"

namespace vorlane {

Digest::Digest(const EVP_MD* algorithm) : context_(EVP_MD_CTX_new()) {
  if (!context_ || EVP_DigestInit_ex(context_.get(), algorithm, nullptr) != 1) {
    throw Error("the digest algorithm is not available");
  }
}

Digest& Digest::add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
  return *this;
}

std::string Digest::finish() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  EVP_DigestFinal_ex(context_.get(), digest.data(), &length);
  return {digest.begin(), digest.begin() + length};
}

std::string to_hex(std::string_view bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) hex += {digits[byte >> 4], digits[byte & 0xF]};
  return hex;
}

std::string sha1_hex(std::string_view bytes) {
  // Ids are made by the thousand, and looking the algorithm up costs more than the digest.
  static const EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  return to_hex(Digest(sha1).add(bytes).finish());
}

std::string sha256_hex(std::string_view bytes) {
  return to_hex(Digest(EVP_sha256()).add(bytes).finish());
}

std::string hmac_sha256_hex(std::string_view key, std::string_view bytes) {
  std::array<unsigned char, 32> digest{};
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
           bytes.size(), digest.data(), nullptr) == nullptr) {
    throw Error("the digest algorithm is not available");
  }
  return to_hex(std::string(digest.begin(), digest.end()));
}

bool secrets_match(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string short_id(std::string_view text, size_t digits) {
  return sha1_hex(text).substr(0, digits);
}

}  // namespace vorlane
