#include "library/feeds/dates.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "base/optional.h"
#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::library {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> month_names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 12> full_month_names = {"january",   "february", "march",    "april",
                                                               "may",       "june",     "july",     "august",
                                                               "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 7> weekday_names = {"monday", "tuesday",  "wednesday", "thursday",
                                                           "friday", "saturday", "sunday"};
constexpr std::pair<std::string_view, hours> named_zones[] = {
    {"ut", 0h},   {"utc", 0h},  {"gmt", 0h},  {"est", -5h}, {"edt", -4h}, {"cst", -6h},
    {"cdt", -5h}, {"mst", -7h}, {"mdt", -6h}, {"pst", -8h}, {"pdt", -7h},
};

/// Of a group that matched digits, or nothing.
int number_of(std::string_view digits) {
  return parse_number<int>(digits).value_or(0);
}

struct DateTime {
  int year, month, day, hour, minute, second, millisecond;
  /// None for a zone that could not be read.
  std::optional<minutes> offset;
};

std::optional<int64_t> instant_of(const DateTime& time) {
  const year_month_day date{year(time.year), month(time.month), day(time.day)};
  if (!date.ok() || time.hour > 23 || time.minute > 59 || time.second > 60 || !time.offset) return std::nullopt;
  const auto local = sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
  return (local + milliseconds(time.millisecond) - *time.offset).time_since_epoch().count();
}

/// "+0800", "-05:00" or a name.
std::optional<minutes> zone_offset(std::string_view zone) {
  if (zone.starts_with('+') || zone.starts_with('-')) {
    const hours whole(number_of(zone.substr(1, 2)));
    const minutes rest(number_of(zone.substr(zone.size() - 2)));
    if (whole > 23h || rest > 59min) return std::nullopt;
    return zone.starts_with('-') ? -(whole + rest) : whole + rest;
  }
  const std::string name = to_ascii_lower(zone);
  // RFC 2822 has every military zone read as UTC.
  if (name.size() == 1 && name != "j") return 0min;
  for (const auto& [known, offset] : named_zones) {
    if (name == known) return offset;
  }
  return std::nullopt;
}

int full_year(std::string_view digits) {
  const int written = number_of(digits);
  if (digits.size() == 4) return written;
  return written + (digits.size() == 2 && written < 50 ? 2000 : 1900);
}

std::optional<int64_t> parse_rfc_2822(std::string_view text) {
  static const Pattern form(R"(^(?:[A-Za-z]{0,9},\s*)?(\d\d?)\s+([A-Za-z]{3})\s+(\d{2,4})\s+)"
                            R"((\d\d):(\d\d)(?::(\d\d))?\s+([+-]\d{4}|[A-Za-z]{1,3})(?:\s*\([^()]*\))*$)");
  const auto found = form.find(text);
  if (!found) return std::nullopt;
  const Pattern::Match& parts = *found;
  const auto month = std::ranges::find(month_names, to_ascii_lower(parts[2])) - month_names.begin() + 1;
  return instant_of({full_year(parts[3]), static_cast<int>(month), number_of(parts[1]), number_of(parts[4]),
                     number_of(parts[5]), number_of(parts[6]), 0, zone_offset(parts[7])});
}

/// Of the groups year, month, day, hour, minute, second and fraction of a second, in this order.
DateTime iso_date_time(const Pattern::Match& parts, std::optional<minutes> offset) {
  std::string thousandths(parts[7]);
  thousandths.resize(3, '0');
  return {number_of(parts[1]), number_of(parts[2]), number_of(parts[3]),    number_of(parts[4]),
          number_of(parts[5]), number_of(parts[6]), number_of(thousandths), offset};
}

std::optional<int64_t> parse_rfc_3339(std::string_view text) {
  static const Pattern form(R"(^(\d{4})-(\d\d)-(\d\d)[Tt ](\d\d):(\d\d):(\d\d)(?:\.(\d+))?([Zz]|[+-]\d\d:\d\d)$)");
  const auto found = form.find(text);
  if (!found) return std::nullopt;
  return instant_of(iso_date_time(*found, zone_offset((*found)[8])));
}

/// Zones that feeds write and RFC 2822 does not name: the rest of North America's, and Z.
constexpr std::pair<std::string_view, minutes> other_zones[] = {
    {"z", 0min},   {"ast", -4h}, {"adt", -3h},         {"akst", -9h},        {"akdt", -8h},
    {"hst", -10h}, {"hdt", -9h}, {"nst", -3h - 30min}, {"ndt", -2h - 30min},
};

/// A name written whole or cut to three letters or more, as "aug", "sept" and "august" are: its place in the list.
std::optional<int> place_of_name(std::string_view word, const auto& names) {
  if (word.size() < 3) return std::nullopt;
  const auto found = std::ranges::find_if(names, [&](std::string_view name) { return name.starts_with(word); });
  return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

/// Of the zones that RFC 2822 names only those that are not military letters, and the others feeds use.
std::optional<minutes> loose_zone_offset(std::string_view zone) {
  if (zone.size() == 1 && zone != "z") return std::nullopt;
  for (const auto& [known, offset] : other_zones) {
    if (zone == known) return offset;
  }
  return zone_offset(zone);
}

/// "Sun 12 August 2012 10:00 EST": a day, month and year in words, as feeds write them beside the standard.
std::optional<int64_t> parse_loose_day_first(std::string_view text) {
  static const Pattern form(R"(^(?:([a-z]+) )?(\d\d?) ([a-z]+) (\d\d|\d{4}) (\d\d?):(\d\d)(?::(\d\d))? ?)"
                            R"(([a-z]{1,4}|[+-]\d\d:?\d\d)$)");
  const auto found = form.find(text);
  if (!found) return std::nullopt;
  const Pattern::Match& parts = *found;
  const auto month = place_of_name(parts[3], full_month_names);
  if (!month || (!parts[1].empty() && !place_of_name(parts[1], weekday_names))) return std::nullopt;
  return instant_of({full_year(parts[4]), *month + 1, number_of(parts[2]), number_of(parts[5]), number_of(parts[6]),
                     number_of(parts[7]), 0, loose_zone_offset(parts[8])});
}

/// "2012-08-12", "2012-08-12 10:00 +0800". A time without a zone could be any of a day's instants, so is none.
std::optional<int64_t> parse_loose_iso_8601(std::string_view text) {
  static const Pattern form(R"(^(\d{4})-(\d\d)-(\d\d)(?:[t ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)? ?)"
                            R"((z|[+-]\d\d:?\d\d|[a-z]{2,4}))?$)");
  const auto found = form.find(text);
  if (!found) return std::nullopt;
  if ((*found)[4].empty()) return parse_day_as_noon(text);
  return instant_of(iso_date_time(*found, loose_zone_offset((*found)[8])));
}

/// Read only where the standard forms fail, so that what they read keeps its instant.
std::optional<int64_t> parse_loose_date(std::string_view text) {
  // Commas and spaces are often missing or doubled.
  const std::string words = collapse_white_space(replace_all(to_ascii_lower(text), ",", " "));
  return first_of(parse_loose_day_first(words), parse_loose_iso_8601(words));
}

}  // namespace

std::optional<int64_t> parse_pub_date(std::string_view text) {
  const auto standard = first_of(parse_rfc_2822(trim(text)), parse_rfc_3339(trim(text)));
  return standard ? standard : parse_loose_date(text);
}

std::optional<int64_t> parse_day_as_noon(std::string_view text) {
  static const Pattern form(R"(^(\d{4})-(\d\d?)-(\d\d?)$)");
  const auto parts = form.find(text);
  if (!parts) return std::nullopt;
  return instant_of({number_of((*parts)[1]), number_of((*parts)[2]), number_of((*parts)[3]), 12, 0, 0, 0, 0min});
}

std::optional<double> parse_duration(std::string_view text) {
  double total = 0;
  for (bool last = false; !last;) {
    const size_t colon = text.find(':');
    const auto piece = parse_signed_number<double>(trim(text.substr(0, colon)));
    if (!piece) return std::nullopt;
    total = total * 60 + *piece;
    last = colon == std::string_view::npos;
    text.remove_prefix(colon + 1);
  }
  return total > 0 && std::isfinite(total) ? std::optional(total) : std::nullopt;
}

}  // namespace vorlane::library
