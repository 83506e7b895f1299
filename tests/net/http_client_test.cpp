#include "net/http_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <array>
#include <filesystem>

#include "platform/run_process.h"
#include "support/checks.h"
#include "support/stand_in.h"

namespace vorlane::test {
namespace {

using net::Method;
using Then = StandIn::Then;

/// The keep-alive settings of this process's connection to the port: first probe, interval and most probes.
std::array<int, 3> keep_alive_towards(const std::string& port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int socket = std::stoi(entry.path().filename());
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET) continue;
    if (ntohs(peer.sin_port) != std::stoi(port)) continue;
    std::array<int, 3> settings{};
    size = sizeof(int);
    getsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &settings[0], &size);
    getsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &settings[1], &size);
    getsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &settings[2], &size);
    return settings;
  }
  return {};
}

class HttpClient : public testing::Test {
 protected:
  net::Response send(net::Request request) { return net::HttpClient(options, {}).send(std::move(request)); }
  std::string failure_of(const net::Request& request) {
    return error_of([&] { send(request).bytes(); });
  }
  void redirect(const std::string& route, int status, const std::string& location) {
    outside.serve(route, "", status, {{"Location", location}});
  }

  StandIn outside;
  net::NetworkOptions options{.outside = outside.url()};
};

TEST_F(HttpClient, SendsTheRequestAsGivenAndMendsTheAddressesOfFeeds) {
  outside.serve("a.example/%E8%8A%82%E7%9B%AE%201.mp3", "ok \xFF", 201);
  auto response = send({Method::post, " https://a.example/节目 1.mp3?q=a%20b\n", {{"X-Key", "k"}}, {"a\0b", 3}});
  EXPECT_EQ(response.status(), 201);
  EXPECT_EQ(response.text(), "ok \uFFFD");

  const auto request = outside.requests().at(0);
  EXPECT_EQ(request.query(), "q=a%20b");
  EXPECT_EQ(request.body, std::string("a\0b", 3));
  EXPECT_EQ(request.header("x-key"), "k");
  EXPECT_THAT(request.header("User-Agent").value(), testing::EndsWith("Vorlane/0.1"));
}

TEST_F(HttpClient, AKeyFollowsARedirectOnlyWithinItsHost) {
  redirect("a.example/1", 307, "/2");
  redirect("a.example/2", 302, "https://b.example/3");
  outside.serve("b.example/3", "there");
  auto response = send({Method::post, "https://a.example/1", {{"x-api-key", "secret"}, {"Range", "bytes=1-"}}, "body"});
  EXPECT_EQ(response.url().text, "https://b.example/3");

  const auto hops = outside.requests();
  EXPECT_EQ(hops.at(1).header("x-api-key"), "secret");
  EXPECT_EQ(hops.at(1).body, "body");
  EXPECT_EQ(hops.at(2).header("x-api-key"), std::nullopt);
  EXPECT_EQ(hops.at(2).header("Range"), "bytes=1-");
  EXPECT_EQ(hops.at(2).method, "GET");
}

TEST_F(HttpClient, RefusesWhatIsUnsafeToSend) {
  redirect("/to-file", 302, "file:///etc/passwd");
  redirect("/loop", 302, "/loop");
  EXPECT_THAT(failure_of({.url = "file:///etc/passwd"}), HasSubstr("only http and https"));
  EXPECT_THAT(failure_of({.url = "https://a.example/to-file"}), HasSubstr("only http and https"));
  EXPECT_THAT(failure_of({.url = "https://a.example/loop"}), HasSubstr("too many redirects"));
  EXPECT_EQ(outside.requests("/loop").size(), 11);
  EXPECT_EQ(failure_of({.url = "https://a.example/", .headers = {{"Key", "secret\r\nHost: b"}}}),
            "a.example: a header holds a line break");
}

TEST_F(HttpClient, StreamsABodyAsItArrivesUntilItIsCancelled) {
  outside.on("/", [&](auto&) { return net::ServerResponse{.body = outside.stream({"first"}, Then::hang)}; });
  const CancelFlag cancel;
  auto response = send({.url = "https://a.example/", .cancel = cancel});
  EXPECT_EQ(response.next_chunk(), "first");
  cancel.cancel();
  EXPECT_THROW(response.next_chunk(), Cancelled);
  EXPECT_THROW(send({.url = "https://a.example/", .cancel = CancelFlag::after(100ms)}).bytes(), Cancelled);
}

TEST_F(HttpClient, GivesUpOnASilentConnectionAfterThreeProbes) {
  outside.on("/", [&](auto&) { return net::ServerResponse{.body = outside.stream({"first"}, Then::hang)}; });
  auto response = send({.url = "https://a.example/"});
  EXPECT_EQ(response.next_chunk(), "first");
  EXPECT_EQ(keep_alive_towards(outside.url().port), (std::array{30, 15, 3}));
}

TEST_F(HttpClient, ASilentServerRunsIntoEitherTimeLimit) {
  outside.on("/body", [&](auto&) { return net::ServerResponse{.body = outside.stream({"first"}, Then::hang)}; });
  outside.on("/head", [&](auto&) -> net::ServerResponse { outside.hang(); });
  EXPECT_THAT(failure_of({.url = "https://a.example/body", .time_limit = 100ms}), HasSubstr("timed out"));
  options.read_limit = 100ms;
  EXPECT_THAT(failure_of({.url = "https://a.example/head"}), HasSubstr("timed out"));
}

TEST_F(HttpClient, ABodyThatEndsEarlyOrHasNoEndFails) {
  outside.on("/short", [&](auto&) {
    return net::ServerResponse{.body = net::StreamedBody{10, outside.stream({"abc"}).next_chunk}};
  });
  outside.on("/endless", [](auto&) {
    return net::ServerResponse{.body = net::StreamedBody{.next_chunk = [] { return std::string(1 << 20, 'x'); }}};
  });
  EXPECT_THROW(send({.url = "https://a.example/short"}).bytes(), net::NetworkError);
  EXPECT_THAT(failure_of({.url = "https://a.example/endless"}), HasSubstr("larger than 256 MiB"));
}

TEST_F(HttpClient, UnpacksCompressedAnswers) {
  platform::ChildProcess gzip({"/bin/gzip"});
  gzip.write("packed");
  gzip.close_input();
  outside.serve("/", gzip.read(platform::ChildProcess::Stream::output).value(), 200, {{"Content-Encoding", "gzip"}});
  auto response = send({.url = "https://a.example/"});
  EXPECT_EQ(response.content_length(), std::nullopt);
  EXPECT_EQ(response.text(), "packed");
}

}  // namespace
}  // namespace vorlane::test
