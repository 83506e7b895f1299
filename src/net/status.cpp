#include "net/status.h"

#include <fmt/core.h>
#include <microhttpd.h>

namespace vorlane::net {
namespace {

const char* reason_phrase(unsigned status) {
  // The library has newer names for these two than the ones that people know.
  if (status == 413) return "Payload Too Large";
  if (status == 422) return "Unprocessable Entity";
  return MHD_get_reason_phrase_len_for(status) > 0 ? MHD_get_reason_phrase_for(status) : "<unknown status code>";
}

}  // namespace

std::string status_with_phrase(int status) {
  return fmt::format("{} {}", status, reason_phrase(status));
}

}  // namespace vorlane::net
