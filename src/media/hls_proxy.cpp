#include "media/hls_proxy.h"

#include "base/digest.h"
#include "base/random.h"

namespace vorlane::media {
namespace {

constexpr int bad_gateway = 502;

/// Any origin may read, since only the page is told the addresses.
net::ServerResponse readable_by_page(net::ServerResponse response) {
  response.headers.insert(response.headers.end(), {
                                                      {"Access-Control-Allow-Origin", "*"},
                                                      {"Access-Control-Allow-Headers", "Range"},
                                                      {"Access-Control-Expose-Headers", "Content-Range"},
                                                      {"Cache-Control", "no-store"},
                                                      {"X-Content-Type-Options", "nosniff"},
                                                  });
  return response;
}

}  // namespace

HlsProxy::HlsProxy(AppState& app)
    : app_(app),
      token_(random_token()),
      signing_key_(random_token()),
      server_(platform::listen_on_any_port(),
              [this](const net::ServerRequest& request) { return readable_by_page(answer(request)); }) {}

std::string HlsProxy::playlist_address(std::string_view outside_address) const {
  return fmt::format("http://127.0.0.1:{}{}", server_.port(), target_for(HlsResource::playlist, outside_address));
}

std::string HlsProxy::path_for(HlsResource resource, std::string_view outside_address) const {
  const std::string_view name = resource == HlsResource::playlist ? "index.m3u8" : "segment";
  const std::string signature = hmac_sha256_hex(signing_key_, fmt::format("{} {}", name, outside_address));
  return fmt::format("/{}/{}/{}", token_, signature, name);
}

std::string HlsProxy::target_for(HlsResource resource, std::string_view outside_address) const {
  return fmt::format("{}?from={}", path_for(resource, outside_address), net::percent_encode(outside_address));
}

net::ServerResponse HlsProxy::answer(const net::ServerRequest& request) const {
  const auto resource = request.path().ends_with(".m3u8") ? HlsResource::playlist : HlsResource::segment;
  const std::string address = net::query_value(request.query(), "from").value_or("");
  if (!secrets_match(request.path(), path_for(resource, address))) return {.status = 403};
  if (request.method == "OPTIONS") return {.status = 204};
  try {
    return resource == HlsResource::playlist ? relay_playlist(address) : relay_segment(address, request);
  } catch (const Error&) {
    return {.status = bad_gateway};
  }
}

net::ServerResponse HlsProxy::relay_playlist(const std::string& address) const {
  net::Response response = fetch(address, {});
  if (!response.ok()) return {.status = response.status()};
  const std::string playlist = response.text();
  // The lines of any other text must not become addresses that we fetch.
  if (!playlist.starts_with("#EXTM3U")) return {.status = bad_gateway};
  const auto through_here = [&](HlsResource resource, const net::Url& link) { return target_for(resource, link.text); };
  return {.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}},
          .body = rewrite_playlist(playlist, response.url(), through_here)};
}

net::ServerResponse HlsProxy::relay_segment(const std::string& address, const net::ServerRequest& request) const {
  net::Headers asked = {{"Accept-Encoding", "identity"}};
  if (const auto range = request.header("Range")) asked.push_back({"Range", *range});
  const auto response = std::make_shared<net::Response>(fetch(address, std::move(asked)));

  net::Headers answered;
  for (const char* name : {"Content-Type", "Content-Range", "Accept-Ranges"}) {
    if (const auto value = response->header(name)) answered.push_back({name, *value});
  }
  return {response->status(), std::move(answered),
          net::StreamedBody{response->content_length(), [response] { return response->next_chunk(); }}};
}

net::Response HlsProxy::fetch(const std::string& address, net::Headers headers) const {
  return app_.network.http_client().send(
      {.url = address, .headers = std::move(headers), .cancel = app_.tasks.stopping()});
}

}  // namespace vorlane::media
