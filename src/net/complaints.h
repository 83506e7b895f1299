#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the APIs of outside services say when they refuse a request.
namespace vorlane::net {

/// The message in a JSON body, in any of its usual places.
std::optional<std::string> complaint_in(std::string_view body);

/// Services like to quote the key that they refuse.
std::string without_key(std::string_view text, std::string_view key);

}  // namespace vorlane::net
