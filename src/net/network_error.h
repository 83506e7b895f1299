#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorlane::net {

/// A failure of the HTTP client. It names the host but never the address, which can hold a secret.
class NetworkError : public Error {
 public:
  enum class Kind {
    unsendable,  // the address, a header or the redirects; another try would end the same way
    connection,
    time_out,
    transfer,  // the exchange broke off
  };

  NetworkError(Kind kind, std::string host, std::string cause);

  Kind kind() const { return kind_; }
  const std::string& host() const { return host_; }
  const std::string& cause() const { return cause_; }

 private:
  Kind kind_;
  std::string host_;
  std::string cause_;
};

/// The failure as the user should read it.
std::string network_error_message(const NetworkError& error);

bool is_connection_refused(std::string_view text);

}  // namespace vorlane::net
