#pragma once

#include <string_view>

#include "base/error.h"

namespace vorlane::delivery {

/// Key and signature are well-formed, but the one does not vouch for the payload with the other.
class WrongSignature : public Error {
 public:
  WrongSignature() : Error("界面更新的签名不对") {}
};

/// Throws unless the payload was signed with the key. Key and signature are minisign files, each in Base64.
/// Only the prehashed form of signature is accepted.
void verify_signed_payload(std::string_view public_key, std::string_view payload, std::string_view signature);

}  // namespace vorlane::delivery
