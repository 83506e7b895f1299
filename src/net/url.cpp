#include "net/url.h"

#include <curl/curl.h>

#include "base/error.h"
#include "base/handle.h"
#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::net {
namespace {

using Parser = Handle<CURLU, curl_url_cleanup>;

/// Encodes what may not stand in an address, but leaves the host for the parser to judge.
std::string with_odd_bytes_encoded(std::string_view address) {
  static const Pattern authority("^([A-Za-z][A-Za-z0-9+.-]*:)?//[^/?#]*");
  const auto start = authority.find(address);
  std::string encoded(start ? start->front() : "");
  for (const char byte : address.substr(encoded.size())) {
    const bool plain = byte > ' ' && byte < '\x7F' && byte != '"' && byte != '<' && byte != '>';
    encoded += plain ? std::string(1, byte) : percent_encode({&byte, 1});
  }
  return encoded;
}

CURLUcode read_into(const Parser& parser, std::string_view address) {
  const std::string encoded = with_odd_bytes_encoded(trim(address));
  if (encoded.find('\0') != std::string::npos) return CURLUE_MALFORMED_INPUT;
  return curl_url_set(parser.get(), CURLUPART_URL, encoded.c_str(), CURLU_NON_SUPPORT_SCHEME);
}

std::string part_of(const Parser& parser, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(parser.get(), part, &text, CURLU_NO_DEFAULT_PORT);
  const Handle<char, curl_free> owned(text);
  return owned ? owned.get() : "";
}

Url url_of(const Parser& parser) {
  return {
      .text = part_of(parser, CURLUPART_URL),
      .scheme = to_ascii_lower(part_of(parser, CURLUPART_SCHEME)),
      .host = to_ascii_lower(part_of(parser, CURLUPART_HOST)),
      .port = part_of(parser, CURLUPART_PORT),
      .path = part_of(parser, CURLUPART_PATH),
      .query = part_of(parser, CURLUPART_QUERY),
  };
}

}  // namespace

Url Url::parse(std::string_view text) {
  const Parser parser(curl_url());
  if (const CURLUcode fault = read_into(parser, text)) throw Error(curl_url_strerror(fault));
  return url_of(parser);
}

std::optional<Url> Url::try_parse(std::string_view text) {
  const Parser parser(curl_url());
  if (read_into(parser, text) != CURLUE_OK) return std::nullopt;
  return url_of(parser);
}

std::optional<Url> Url::resolve(std::string_view link) const {
  const Parser parser(curl_url());
  if (read_into(parser, text) != CURLUE_OK || read_into(parser, link) != CURLUE_OK) return std::nullopt;
  return url_of(parser);
}

bool Url::is_loopback() const {
  static const Pattern loopback(R"(^(localhost|127(\.\d+){3}|\[::1\])$)");
  return loopback.found_in(host);
}

std::string Url::authority() const {
  return port.empty() ? host : host + ':' + port;
}

std::string percent_encode(std::string_view text) {
  if (text.empty()) return {};  // A length of 0 would make the library look for a closing zero.
  return Handle<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string form_encode(std::string_view text) {
  return replace_all(percent_encode(text), "%20", "+");
}

std::string percent_decode(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const Handle<char, curl_free> bytes(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
  return {bytes.get(), static_cast<size_t>(length)};
}

std::optional<std::string> query_value(std::string_view query, std::string_view name) {
  for (const auto parameter : split(query, '&')) {
    const auto key = parameter.substr(0, parameter.find('='));
    if (percent_decode(key) != name) continue;
    return percent_decode(replace_all(parameter.substr(std::min(key.size() + 1, parameter.size())), "+", " "));
  }
  return std::nullopt;
}

}  // namespace vorlane::net
