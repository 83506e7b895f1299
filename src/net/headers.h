#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace vorlane::net {

struct Header {
  std::string name;
  std::string value;
};

using Headers = std::vector<Header>;

inline std::optional<std::string> find_header(const Headers& headers, std::string_view name) {
  for (const Header& header : headers) {
    if (equals_ignoring_ascii_case(header.name, name)) return header.value;
  }
  return std::nullopt;
}

}  // namespace vorlane::net
