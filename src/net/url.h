#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::net {

/// An absolute address. Scheme and host are in lower case; path and query stay percent-encoded.
struct Url {
  /// Tolerates what feeds hold: white space around the address, and spaces or Chinese characters in it.
  /// Throws the parser's complaint, which never quotes the address.
  static Url parse(std::string_view text);
  static std::optional<Url> try_parse(std::string_view text);

  /// Where a link on the page at this address leads.
  std::optional<Url> resolve(std::string_view link) const;

  bool is_http() const { return scheme == "http" || scheme == "https"; }
  bool is_loopback() const;
  /// The host, with the port unless it is the scheme's usual one.
  std::string authority() const;
  std::string origin() const { return scheme + "://" + authority(); }
  /// The path with its query.
  std::string target() const { return query.empty() ? path : path + '?' + query; }

  std::string text;
  std::string scheme;
  std::string host;
  std::string port;
  std::string path;
  std::string query;
};

/// Leaves only letters, digits and "-._~" as they are.
std::string percent_encode(std::string_view text);
/// For a value of a form or a query: the same, but a space becomes "+".
std::string form_encode(std::string_view text);
std::string percent_decode(std::string_view text);

/// The decoded value of the first parameter of that name.
std::optional<std::string> query_value(std::string_view query, std::string_view name);

}  // namespace vorlane::net
