#include "net/status.h"

#include <fmt/core.h>
#include <microhttpd.h>

namespace vorlane::net {

std::string status_with_phrase(int status) {
  const bool is_standard = MHD_get_reason_phrase_len_for(status) != 0;
  return fmt::format("{} {}", status, is_standard ? MHD_get_reason_phrase_for(status) : "<unknown status code>");
}

}  // namespace vorlane::net
