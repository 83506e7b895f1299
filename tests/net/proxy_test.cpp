#include <poll.h>
#include <sys/socket.h>

#include <future>

#include "net/network.h"
#include "support/checks.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

/// Plays a SOCKS5 proxy and the server behind it for one request. Answers what it was asked to connect to.
std::string serve_socks_once(const platform::LoopbackListener& listener) {
  pollfd waiting{listener.sockets[0].get(), POLLIN, 0};
  poll(&waiting, 1, 30'000);
  const platform::Descriptor client(accept(waiting.fd, nullptr, nullptr));
  const auto exchange = [&](std::string_view answer) {
    std::string bytes(4096, '\0');
    bytes.resize(recv(client.get(), bytes.data(), bytes.size(), 0));
    client.write_all(answer);
    return bytes;
  };
  exchange({"\5\0", 2});
  const std::string target = exchange({"\5\0\0\1\0\0\0\0\0\0", 10});
  exchange("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nsocks");
  return target.substr(5, target[4]);
}

TEST(Proxy, AConfiguredOneCarriesEveryRequestAndOutlastsAnInvalidOne) {
  StandIn proxy;
  proxy.serve("http://a.example/feed", "through the proxy");
  net::Network network({}, {{{"http_proxy", dead_address}, {"no_proxy", "*"}}});
  const std::string bare = "user:pw@" + proxy.url().authority();
  network.apply_proxy_setting(" " + bare + " ");
  for (const char* invalid : {"http://", "ftp://host", "host:port", "a b"}) {
    EXPECT_THAT(error_of([&] { network.apply_proxy_setting(invalid); }), StartsWith("代理地址无效：")) << invalid;
  }
  EXPECT_EQ(network.effective_proxy(), bare);
  EXPECT_EQ(network.http_client().send({.url = "http://a.example/feed"}).text(), "through the proxy");
  EXPECT_EQ(proxy.requests().at(0).header("Proxy-Authorization"), "Basic dXNlcjpwdw==");
}

TEST(Proxy, SpeaksSocks) {
  const auto listener = platform::listen_on_any_port();
  auto target = std::async(std::launch::async, [&] { return serve_socks_once(listener); });
  net::Network network({}, {});
  network.apply_proxy_setting(fmt::format("socks5h://127.0.0.1:{}", listener.port));
  EXPECT_EQ(network.http_client().send({.url = "http://a.example/"}).text(), "socks");
  EXPECT_EQ(target.get(), "a.example");
}

TEST(Proxy, ThatOfTheSystemComesFromTheEnvironmentAndThenTheRegistry) {
  const TempFolder home;
  const auto environment = home.environment().with("PATH", home.path());
  EXPECT_EQ(net::detect_system_proxy(environment), "");
  EXPECT_EQ(net::detect_system_proxy(environment.with("HTTPS_PROXY", " ").with("https_proxy", " p:1 ")), "p:1");

  home.write_script("reg", R"(echo "$4" >> "$HOME/asked"; eval "printf '\r\n  %s  REG_SZ  %s\r\n' $4 \"\$$4\"")");
  const auto registry = [&](const char* enable, const char* server) {
    return environment.with("ProxyEnable", enable).with("ProxyServer", server);
  };
  net::Network network({}, registry("0x0", "h:1"));
  EXPECT_EQ(network.effective_proxy() + network.effective_proxy(), "");
  EXPECT_EQ(platform::read_file(home.path() / "asked"), "ProxyEnable\n") << "the second answer is cached";
  EXPECT_EQ(net::detect_system_proxy(registry("0x1", "http=h:80;https=h:443;ftp=h:21")), "http://h:443");
  EXPECT_EQ(net::detect_system_proxy(registry("0x1", "socks=h:1080")), "http://h:1080");
}

}  // namespace
}  // namespace vorlane::test
