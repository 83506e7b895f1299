#include "delivery/signature.h"

#include "base/base64.h"
#include "base/digest.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::delivery {
namespace {

constexpr std::string_view plain_algorithm = "Ed";
constexpr std::string_view prehashed_algorithm = "ED";
constexpr std::string_view trusted_comment_prefix = "trusted comment: ";
constexpr size_t algorithm_size = 2;
constexpr size_t key_id_size = 8;
constexpr size_t key_size = 32;
constexpr size_t signature_size = 64;

/// The second line of both kinds of file.
struct Packet {
  std::string algorithm;
  std::string key_id;
  /// The key or the signature.
  std::string value;
};

struct Signature {
  Packet packet;
  std::string trusted_comment;
  /// Signs the packet's value followed by the trusted comment.
  std::string global_signature;
};

std::string decode_file(std::string_view base64) {
  std::string text = decode_base64(trim(base64));
  if (!is_valid_utf8(text)) throw Error("invalid UTF-8");
  return text;
}

std::string_view line_of(std::string_view file, size_t index) {
  const auto lines = split_lines(file);
  if (index >= lines.size()) throw Error("line {} is missing", index + 1);
  return lines[index];
}

std::string decode_line(std::string_view line, size_t size) {
  std::string bytes = decode_base64(line);
  if (bytes.size() != size) throw Error("{} bytes in place of {}", bytes.size(), size);
  return bytes;
}

Packet read_packet(std::string_view file, size_t value_size) {
  const std::string bytes = decode_line(line_of(file, 1), algorithm_size + key_id_size + value_size);
  std::string algorithm = bytes.substr(0, algorithm_size);
  if (algorithm != plain_algorithm && algorithm != prehashed_algorithm) throw Error("unknown algorithm");
  return {std::move(algorithm), bytes.substr(algorithm_size, key_id_size), bytes.substr(algorithm_size + key_id_size)};
}

Packet read_public_key(std::string_view file) try { return read_packet(file, key_size); } catch (const Error& fault) {
  throw Error("公钥无效：{}", fault.what());
}

Signature read_signature(std::string_view file) try {
  const std::string_view comment = line_of(file, 2);
  if (!comment.starts_with(trusted_comment_prefix)) throw Error("the trusted comment is missing");
  return {
      .packet = read_packet(file, signature_size),
      .trusted_comment = std::string(comment.substr(trusted_comment_prefix.size())),
      .global_signature = decode_line(line_of(file, 3), signature_size),
  };
} catch (const Error& fault) {
  throw Error("签名格式无效：{}", fault.what());
}

bool ed25519_verifies(std::string_view key, std::string_view message, std::string_view signature) {
  const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  const Handle<EVP_PKEY, EVP_PKEY_free> public_key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(key), key.size()));
  const Handle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  return public_key && context &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, public_key.get()) == 1 &&
         EVP_DigestVerify(context.get(), bytes(signature), signature.size(), bytes(message), message.size()) == 1;
}

}  // namespace

void verify_signed_payload(std::string_view public_key, std::string_view payload, std::string_view signature) {
  const std::string key_file = decode_file(public_key);
  const std::string signature_file = decode_file(signature);
  const Packet key = read_public_key(key_file);
  const auto [packet, trusted_comment, global_signature] = read_signature(signature_file);

  const bool verifies = packet.algorithm == prehashed_algorithm && packet.key_id == key.key_id &&
                        ed25519_verifies(key.value, Digest(EVP_blake2b512()).add(payload).finish(), packet.value) &&
                        ed25519_verifies(key.value, packet.value + trusted_comment, global_signature);
  if (!verifies) throw WrongSignature();
}

}  // namespace vorlane::delivery
