#include "net/http_client.h"

#include <algorithm>

#include "net/transfer.h"

namespace vorlane::net {
namespace {

constexpr int most_redirects = 10;

NetworkError unsendable(std::string host, std::string cause) {
  return {NetworkError::Kind::unsendable, std::move(host), std::move(cause)};
}

Url parse_address(std::string_view address) {
  try {
    return Url::parse(address);
  } catch (const Error& fault) {
    throw unsendable("", fault.what());
  }
}

bool is_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Services name their key headers freely, so any header that is not known to be harmless may hold a key.
bool may_hold_secret(const Header& header) {
  constexpr std::string_view harmless[] = {
      "accept", "accept-encoding", "accept-language", "content-type", "range", "user-agent",
  };
  return std::ranges::count(harmless, to_ascii_lower(header.name)) == 0;
}

bool is_same_service(const Url& from, const Url& to) {
  return from.authority() == to.authority() && (from.scheme == to.scheme || to.scheme == "https");
}

void prepare_for_redirect(Request& request, int status, const Url& from, const Url& to) {
  if (!is_same_service(from, to)) std::erase_if(request.headers, may_hold_secret);
  if (status == 307 || status == 308) return;
  request.method = Method::get;
  std::erase_if(request.headers,
                [](const Header& each) { return equals_ignoring_ascii_case(each.name, "Content-Type"); });
}

}  // namespace

HttpClient::HttpClient(NetworkOptions options, Proxies proxies)
    : state_(new ClientState{std::move(options), std::move(proxies)}) {}

Response HttpClient::send(Request request) const {
  // Done at the first request rather than at start, which it would slow down.
  [[maybe_unused]] static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);

  const CancelFlag expired = request.time_limit ? CancelFlag::after(*request.time_limit) : CancelFlag();
  Url url = parse_address(request.url);
  for (int redirects = 0;; ++redirects) {
    if (!url.is_http()) throw unsendable(url.host, "only http and https addresses are allowed");
    auto transfer = std::make_unique<Transfer>(state_, request, url, expired);
    transfer->wait_for_head();

    const auto location = find_header(transfer->headers(), "Location");
    if (!is_redirect(transfer->status()) || !location) return Response(std::move(transfer));
    if (redirects == most_redirects) throw unsendable(url.host, "too many redirects");
    auto next = url.resolve(*location);
    if (!next) throw unsendable(url.host, "a redirect to an invalid address");
    prepare_for_redirect(request, transfer->status(), url, *next);
    url = std::move(*next);
  }
}

}  // namespace vorlane::net
