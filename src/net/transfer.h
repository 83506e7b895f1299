#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "net/connection_pool.h"
#include "net/network_error.h"
#include "net/network_options.h"
#include "net/proxies.h"
#include "net/request.h"
#include "net/upload.h"

namespace vorlane::net {

/// The largest body that is held in memory whole.
inline constexpr size_t largest_body = 256 << 20;

/// What the requests of one client share.
struct ClientState {
  NetworkOptions options;
  Proxies proxies;
  ConnectionPool pool;
};

/// One request and its answer, without redirects. It advances only while its owner waits on it.
class Transfer {
 public:
  /// `expired` is the time limit of the whole exchange, of which this may be one hop.
  Transfer(std::shared_ptr<ClientState> client, const Request& request, Url url, CancelFlag expired);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  void wait_for_head();
  /// None at the end of the body.
  std::optional<std::string> next_chunk();

  const Url& url() const { return url_; }
  int status() const { return status_; }
  const Headers& headers() const { return headers_; }

 private:
  void set_common_options();
  void set_request(const Request& request);
  void add_header(const Header& header);
  void add_header_line(const std::string& line);

  void advance_until(const auto& is_done);
  void note_progress();
  [[noreturn]] void throw_failure() const;

  static size_t on_head_line(char* bytes, size_t, size_t count, void* self);
  static size_t on_body(char* bytes, size_t, size_t count, void* self);

  std::shared_ptr<ClientState> client_;
  Url url_;
  CancelFlag cancel_;
  CancelFlag expired_;
  Handle<curl_slist, curl_slist_free_all> request_headers_;
  Upload upload_;
  Connection connection_;
  Handle<CURL, curl_easy_cleanup> easy_;

  Clock::time_point last_progress_;
  curl_off_t bytes_moved_ = 0;
  bool has_head_ = false;
  int status_ = 0;
  Headers headers_;
  std::string received_;
  std::optional<CURLcode> outcome_;
};

}  // namespace vorlane::net
