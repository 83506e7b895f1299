#include "delivery/page_server.h"

#include <algorithm>
#include <cstdio>

#include "base/pattern.h"
#include "base/random.h"
#include "delivery/content_types.h"
#include "manifest/page_set.h"
#include "net/file_response.h"

namespace vorlane::delivery {
namespace {

constexpr std::string_view files_route = "/__files__/";

platform::LoopbackListener listen_on_first_free(manifest::PortRange ports) {
  for (int port = ports.first; port <= ports.last; ++port) {
    auto listener = platform::listen_on_localhost(static_cast<uint16_t>(port));
    if (!listener) continue;
    if (port != ports.first) {
      std::fprintf(stderr, "Vorlane: port %d is taken by another program; using %d\n", ports.first, port);
    }
    return std::move(*listener);
  }
  throw CannotStart("端口 {} 到 {} 都被其他程序占用，界面无法打开", ports.first, ports.last);
}

/// Nothing is cached, so that a switch of bundles takes effect with the next request.
net::ServerResponse page_response(std::string_view path, std::string bytes) {
  return {.headers = {{"Content-Type", page_content_type(path)}, {"Cache-Control", "no-cache"}},
          .body = std::move(bytes)};
}

net::ServerResponse embedded_page(std::string_view path) {
  auto page = manifest::find_embedded_page(path);
  if (!page) return {.status = 404};
  return page_response(page->path, std::move(page->bytes));
}

net::ServerResponse bundle_page(const Path& folder, std::string_view path) {
  path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
  if (path.empty()) path = "index.html";
  static const Pattern leaves_folder(R"((^|/)(\.\.(/|$)|[A-Za-z]:)|\\)");
  auto bytes = leaves_folder.found_in(path) ? std::nullopt : platform::read_file(folder / path);
  if (!bytes) return {.status = 404};
  return page_response(path, std::move(*bytes));
}

}  // namespace

PageServer::PageServer(const PageBundles& bundles, Path downloads_folder, manifest::PortRange ports)
    : bundles_(bundles),
      downloads_folder_(std::move(downloads_folder)),
      file_route_(fmt::format("{}{}/", files_route, random_token())),
      server_(listen_on_first_free(ports), [this](const net::ServerRequest& request) { return answer(request); }) {}

std::string PageServer::origin() const {
  return fmt::format("http://localhost:{}", port());
}

net::ServerResponse PageServer::answer(const net::ServerRequest& request) const {
  if (request.path().starts_with(files_route)) return offline_copy(request);
  const auto folder = bundles_.served_ui_folder();
  return folder ? bundle_page(*folder, request.path()) : embedded_page(request.path());
}

net::ServerResponse PageServer::offline_copy(const net::ServerRequest& request) const {
  if (!request.path().starts_with(file_route_)) return {.status = 403};
  const Path file = net::percent_decode(request.path().substr(file_route_.size()));
  std::error_code missing;
  if (file.parent_path() != downloads_folder_ || std::filesystem::is_symlink(file, missing)) return {.status = 403};
  return net::file_response(
      request, file, {{"Content-Type", media_content_type(file.native())}, {"X-Content-Type-Options", "nosniff"}});
}

}  // namespace vorlane::delivery
