#pragma once

#include <string>

#include "base/json_fwd.h"
#include "net/network.h"

namespace vorlane::net {

/// A successful answer, after up to three attempts. Failures are worded for the user.
Response get_with_retries(const Network& network, const std::string& address, const CancelFlag& cancel = {});

std::string http_get_text(const Network& network, const std::string& address, const CancelFlag& cancel = {});
/// A published text, decoded as its byte-order mark, its Content-Type or else its bytes say.
std::string http_get_decoded_text(const Network& network, const std::string& address, const CancelFlag& cancel = {});
Json http_get_json(const Network& network, const std::string& address, const CancelFlag& cancel = {});

/// Whether an answer of this status is worth another attempt.
inline bool is_passing_failure(int status) {
  return status == 429 || (status >= 500 && status < 600);
}

}  // namespace vorlane::net
