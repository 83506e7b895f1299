#include "net/proxies.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "net/url.h"
#include "platform/run_process.h"
#include "platform/search_path.h"

namespace vorlane::net {
namespace {

constexpr std::string_view proxy_schemes[] = {"http", "https", "socks4", "socks4a", "socks5", "socks5h"};

std::string with_scheme(std::string_view proxy) {
  return contains(proxy, "://") ? std::string(proxy) : fmt::format("http://{}", proxy);
}

std::string first_variable(const platform::Environment& environment, std::initializer_list<std::string_view> names) {
  for (const auto name : names) {
    const std::string value = environment.get(name).value_or("");
    if (is_valid_utf8(value) && !trim(value).empty()) return std::string(trim(value));
  }
  return {};
}

/// Empty where there is no registry tool.
std::string reg_query_internet_settings(const platform::Environment& environment, const std::string& name) {
  const auto tool = platform::find_program("reg", platform::inherited_search_path(environment));
  if (!tool) return {};
  const std::string key = R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings)";
  try {
    return platform::run_process({*tool, {"query", key, "/v", name}, environment}, {.time_limit = 5s}).output;
  } catch (const Error&) {
    return {};
  }
}

/// The value is either one proxy or a list such as "http=host:80;https=host:443".
std::string_view preferred_proxy(std::string_view value) {
  const auto entries = split(value, ';');
  for (const std::string_view prefix : {"https=", "http="}) {
    const auto entry = std::ranges::find_if(entries, [&](std::string_view each) { return each.starts_with(prefix); });
    if (entry != entries.end()) return *entry;
  }
  return value;
}

std::string registry_proxy(const platform::Environment& environment) {
  if (!contains(reg_query_internet_settings(environment, "ProxyEnable"), "0x1")) return {};
  const std::string output = reg_query_internet_settings(environment, "ProxyServer");
  for (const auto line : split_lines(output)) {
    if (!contains(line, "ProxyServer")) continue;
    const auto entry = preferred_proxy(split_words(line).back());
    return with_scheme(entry.substr(entry.rfind('=') + 1));
  }
  return {};
}

}  // namespace

Proxies Proxies::configured(std::string_view text) {
  try {
    const Url proxy = Url::parse(with_scheme(text));
    if (std::ranges::count(proxy_schemes, proxy.scheme) == 0) throw Error("unknown proxy scheme");
    // Left to itself, libcurl would try port 1080 for an HTTP proxy.
    const bool needs_port = proxy.scheme == "http" && proxy.port.empty() && proxy.target() == "/";
    const std::string address = needs_port ? proxy.text.substr(0, proxy.text.rfind('/')) + ":80" : proxy.text;
    return {.http = address, .https = address};
  } catch (const Error& fault) {
    throw Error("代理地址无效：{}", fault.what());
  }
}

Proxies Proxies::of_system(const platform::Environment& environment) {
  return {
      .http = first_variable(environment, {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}),
      .https = first_variable(environment, {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}),
      .exceptions = first_variable(environment, {"no_proxy", "NO_PROXY"}),
  };
}

std::string detect_system_proxy(const platform::Environment& environment) {
  const std::string proxy =
      first_variable(environment, {"HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy", "HTTP_PROXY", "http_proxy"});
  return proxy.empty() ? registry_proxy(environment) : proxy;
}

}  // namespace vorlane::net
