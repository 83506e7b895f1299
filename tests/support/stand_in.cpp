#include "support/stand_in.h"

namespace vorlane::test {
namespace {

std::string host_and_path(const net::ServerRequest& request) {
  return request.header("Host").value_or("").append(request.path());
}

}  // namespace

StandIn::StandIn() : server_(platform::listen_on_any_port(), [this](const auto& request) { return answer(request); }) {}

std::string StandIn::address(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", server_.port(), path);
}

void StandIn::on(const std::string& route, net::LoopbackServer::Handler handler) {
  routes_.lock()->insert_or_assign(route, std::move(handler));
}

void StandIn::serve(const std::string& route, std::string body, int status, net::Headers headers) {
  on(route, [=](const net::ServerRequest&) { return net::ServerResponse{status, headers, body}; });
}

std::vector<net::ServerRequest> StandIn::requests(const std::string& route) const {
  auto matching = requests();
  std::erase_if(matching,
                [&](const auto& request) { return route != request.path() && route != host_and_path(request); });
  return matching;
}

void StandIn::hang() const {
  while (true) closing_.sleep_for(1min);
}

net::StreamedBody StandIn::stream(std::vector<std::string> pieces, Then then) const {
  return {.next_chunk = [this, pieces, then, next = size_t{0}]() mutable -> std::optional<std::string> {
    if (next < pieces.size()) return pieces[next++];
    if (then == Then::hang) hang();
    return std::nullopt;
  }};
}

net::ServerResponse StandIn::answer(const net::ServerRequest& request) {
  requests_.lock()->push_back(request);
  const auto routes = routes_.get();
  for (const std::string& route : {host_and_path(request), std::string(request.path())}) {
    if (routes.contains(route)) return routes.at(route)(request);
  }
  return {.status = 404};
}

}  // namespace vorlane::test
