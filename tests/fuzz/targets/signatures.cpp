#include "base/attempt.h"
#include "base/base64.h"
#include "base/text.h"
#include "delivery/bundle_manifest.h"
#include "delivery/release.h"
#include "delivery/signature.h"
#include "fuzz/targets.h"

namespace vorlane::fuzz {
namespace {

/// It signed the seeds, and then its secret half was thrown away.
constexpr std::string_view key_file =
    "untrusted comment: key\nRWQvEO9pfLqoZCCxmU5mAi+XQrZ0gernK15hFEhCvIAHzUKdyGe1SC8g\n";
constexpr std::string_view signed_payload = "payload";
constexpr std::string_view signed_comment = "trusted comment: release 1";

bool verifies(std::string_view key, std::string_view payload, std::string_view signature) {
  return attempt([&] { delivery::verify_signed_payload(key, payload, signature); });
}

}  // namespace

void signatures(std::string_view input) {
  const std::string key = encode_base64(key_file);
  const std::string file = encode_base64(input);
  if (verifies(key, signed_payload, file)) {
    require(split_lines(input).at(2) == signed_comment, "the trusted comment cannot be changed");
  }
  require(!verifies(key, "another payload", file), "a signature vouches for one payload");
  require(!verifies(file, signed_payload, input), "no text is the signature for itself as the key");

  // The documents that signatures come with.
  attempt([&] { delivery::read_bundle_manifest(input); });
  attempt([&] { delivery::read_newer_release(input, "1.2.3-beta.4", "linux-x86_64"); });
}

}  // namespace vorlane::fuzz
