#include "net/retrying_get.h"

#include "support/checks.h"
#include "support/stand_in.h"

namespace vorlane::test {
namespace {

class RetryingGet : public testing::Test {
 protected:
  std::string get(const std::string& address) {
    net::Network network(options, environment);
    network.apply_proxy_setting(proxy);
    return net::http_get_text(network, address);
  }
  std::string failure_of(const std::string& address) {
    return error_of([&] { get(address); });
  }

  StandIn server;
  net::NetworkOptions options{.retry_step = 1ms};
  platform::Environment environment;
  std::string proxy;
};

TEST_F(RetryingGet, RepeatsOnlyWhatMayPass) {
  for (const auto& [status, attempts] : {std::pair{404, 1}, {429, 3}, {503, 3}}) {
    const std::string path = fmt::format("/{}", status);
    server.serve(path, "", status);
    EXPECT_EQ(failure_of(server.address(path)), fmt::format("请求失败（{}）：{}", status, server.address(path)));
    EXPECT_EQ(server.requests(path).size(), attempts);
  }
  server.on("/",
            [&](auto&) { return net::ServerResponse{server.requests("/").size() < 3 ? 500 : 200, {}, "at last"}; });
  EXPECT_EQ(get(server.address("/")), "at last");
}

TEST_F(RetryingGet, WordsNetworkFailuresForTheUser) {
  EXPECT_THAT(failure_of(dead_address), StartsWith("连不上 127.0.0.1：连接被拒绝。如果开着代理软件"));
  EXPECT_THAT(failure_of("feed.xml"), StartsWith("网络请求失败（）："));
  EXPECT_THAT(failure_of(replace_all(server.address("/"), "http:", "https:")),
              testing::AllOf(StartsWith("连不上 127.0.0.1："), testing::EndsWith("。请检查网络或代理设置")));
  server.on("/", [&](auto&) -> net::ServerResponse { server.hang(); });
  options.read_limit = 20ms;
  EXPECT_EQ(failure_of(server.address("/")), "连接 127.0.0.1 超时，请检查网络或代理");
}

TEST_F(RetryingGet, GoesAroundADeadProxyOfTheSystemButNotOneOfTheUser) {
  server.serve("/", "direct");
  environment = environment.with("HTTP_PROXY", dead_address);
  EXPECT_EQ(get(server.address("/")), "direct");
  proxy = dead_address;
  EXPECT_THAT(failure_of(server.address("/")), HasSubstr("连接被拒绝"));
}

}  // namespace
}  // namespace vorlane::test
