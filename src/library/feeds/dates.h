#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlane::library {

/// An RFC 2822 or RFC 3339 date and time, as Unix milliseconds. A weekday is not checked: feeds get it wrong.
std::optional<int64_t> parse_pub_date(std::string_view text);
/// Noon UTC of a day written "2024-02-29", which falls on that day nearly everywhere.
std::optional<int64_t> parse_day_as_noon(std::string_view text);
/// Seconds, written as a number or as "1:02:03". None unless positive and finite.
std::optional<double> parse_duration(std::string_view text);

}  // namespace vorlane::library
