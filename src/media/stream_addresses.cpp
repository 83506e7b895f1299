#include "media/stream_addresses.h"

#include <algorithm>

#include "base/clock.h"
#include "base/json.h"
#include "base/pattern.h"
#include "base/text.h"
#include "net/url.h"

namespace vorlane::media {
namespace {

/// An address that is about to expire would fail soon after the playback has begun.
constexpr Duration expiry_margin = 30min;
constexpr Duration unstated_lifetime = 1h;

bool is_hls(const Json& format) {
  return text_at(format, "protocol").value_or("").starts_with("m3u8");
}

bool is_progressive_mp4(const Json& format) {
  const auto protocol = text_at(format, "protocol");
  return (protocol == "https" || protocol == "http") && text_at(format, "ext") == "mp4" &&
         text_at(format, "vcodec") != "none" && text_at(format, "acodec") != "none";
}

/// The address in `member` of the tallest format that fits. Among equals the tool lists the best last.
std::optional<std::string> best_address(const Json& listing, bool (*fits)(const Json&), std::string_view member) {
  std::optional<std::string> best;
  double best_height = 0;
  for (const Json& format : elements_at(listing, "formats")) {
    const double height = number_at(format, "height").value_or(0);
    if (!fits(format) || height < best_height) continue;
    const auto url = net::Url::try_parse(text_at(format, member).value_or(""));
    if (!url || !url->is_http()) continue;
    best = url->text;
    best_height = height;
  }
  return best;
}

int64_t expiry_of(std::string_view address, int64_t now) {
  static const Pattern stated(R"([/?&]expire[/=](\d{1,12}))");
  const auto match = stated.find(address);
  if (!match) return now + unstated_lifetime.count();
  return parse_number<int64_t>((*match)[1]).value_or(0) * 1000 - expiry_margin.count();
}

}  // namespace

StreamAddresses read_stream_addresses(const Json& listing, int64_t now) {
  StreamAddresses addresses{
      .hls = best_address(listing, is_hls, "manifest_url"),
      .mp4 = best_address(listing, is_progressive_mp4, "url"),
  };
  if (!addresses.hls && !addresses.mp4) return addresses;
  const auto expiry = [&](const auto& address) { return address ? expiry_of(*address, now) : INT64_MAX; };
  addresses.expires_at = std::min(expiry(addresses.hls), expiry(addresses.mp4));
  return addresses;
}

}  // namespace vorlane::media
