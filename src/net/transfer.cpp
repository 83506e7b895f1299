#include "net/transfer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace vorlane::net {
namespace {

using Kind = NetworkError::Kind;

constexpr const char* user_agent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Vorlane/0.1";
constexpr size_t most_headers = 1000;

Kind kind_of(CURLcode code) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return Kind::unsendable;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_PROXY:
      return Kind::connection;
    case CURLE_OPERATION_TIMEDOUT:
      return Kind::time_out;
    default:
      return Kind::transfer;
  }
}

/// The library sets when keep-alive probes start and how often they come, but not how many go unanswered.
int limit_keep_alive_probes(void*, curl_socket_t socket, curlsocktype) {
  constexpr int most_probes = 3;
  setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &most_probes, sizeof most_probes);
  return CURL_SOCKOPT_OK;
}

}  // namespace

Transfer::Transfer(std::shared_ptr<ClientState> client, const Request& request, Url url, CancelFlag expired)
    : client_(std::move(client)),
      url_(std::move(url)),
      cancel_(request.cancel),
      expired_(std::move(expired)),
      connection_(client_->pool.take(url_.origin())),
      easy_(curl_easy_init()) {
  set_common_options();
  set_request(request);
  curl_multi_add_handle(connection_.get(), easy_.get());
}

Transfer::~Transfer() {
  curl_multi_remove_handle(connection_.get(), easy_.get());
  if (outcome_ == CURLE_OK) client_->pool.give_back(url_.origin(), std::move(connection_));
}

void Transfer::set_common_options() {
  CURL* const easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A cancelled request does not wait for its name look-up.
  curl_easy_setopt(easy, CURLOPT_USERAGENT, user_agent);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip,br");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client_->options.connect_limit.count()));
  curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, static_cast<long>(ConnectionPool::idle_limit.count()));
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, 30L);
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, 15L);
  curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, limit_keep_alive_probes);
  // One turn of the library fills this up to a hundred times, all of which we hold in memory.
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 32L << 10);
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, on_head_line);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

void Transfer::set_request(const Request& request) {
  CURL* const easy = easy_.get();
  if (const auto& outside = client_->options.outside; outside && !url_.is_loopback()) {
    curl_easy_setopt(easy, CURLOPT_URL, (outside->origin() + url_.target()).c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    add_header({"Host", url_.authority()});
  } else {
    const Proxies& proxies = client_->proxies;
    curl_easy_setopt(easy, CURLOPT_URL, url_.text.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, (url_.scheme == "https" ? proxies.https : proxies.http).c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, proxies.exceptions.c_str());
  }
  if (request.method == Method::post) {
    upload_.attach(easy, request);
    add_header_line("Expect:");  // This removes the header, and with it a wait before large bodies.
  }
  for (const Header& header : request.headers) add_header(header);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request_headers_.get());
}

void Transfer::add_header(const Header& header) {
  // A semicolon is how the library is told to send a header without a value.
  add_header_line(header.value.empty() ? header.name + ';' : header.name + ": " + header.value);
}

void Transfer::add_header_line(const std::string& line) {
  if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw NetworkError(Kind::unsendable, url_.host, "a header holds a line break");
  }
  request_headers_.reset(curl_slist_append(request_headers_.release(), line.c_str()));
}

void Transfer::advance_until(const auto& is_done) {
  last_progress_ = Clock::now();
  for (bool first = true; !outcome_ && !is_done(); first = false) {
    if (!first) curl_multi_poll(connection_.get(), nullptr, 0, CancelFlag::poll_interval.count(), nullptr);
    cancel_.throw_if_set();
    if (expired_.is_set() || Clock::now() - last_progress_ > client_->options.read_limit) {
      throw NetworkError(Kind::time_out, url_.host, "operation timed out");
    }
    int count = 0;
    if (curl_multi_perform(connection_.get(), &count) != CURLM_OK) outcome_ = CURLE_OUT_OF_MEMORY;
    if (const CURLMsg* ended = curl_multi_info_read(connection_.get(), &count)) outcome_ = ended->data.result;
    note_progress();
  }
}

void Transfer::note_progress() {
  curl_off_t sent = 0;
  curl_off_t received = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
  if (std::exchange(bytes_moved_, sent + received) != sent + received) last_progress_ = Clock::now();
}

void Transfer::wait_for_head() {
  advance_until([&] { return has_head_; });
  if (!has_head_) throw_failure();
}

std::optional<std::string> Transfer::next_chunk() {
  cancel_.throw_if_set();
  advance_until([&] { return !received_.empty(); });
  if (!received_.empty()) return std::exchange(received_, {});
  if (outcome_ != CURLE_OK) throw_failure();
  return std::nullopt;
}

void Transfer::throw_failure() const {
  const CURLcode code = outcome_ == CURLE_OK ? CURLE_WEIRD_SERVER_REPLY : outcome_.value_or(CURLE_RECV_ERROR);
  long number = 0;
  if (code == CURLE_COULDNT_CONNECT) curl_easy_getinfo(easy_.get(), CURLINFO_OS_ERRNO, &number);
  const std::string cause = number != 0 ? SystemError(static_cast<int>(number)).what() : curl_easy_strerror(code);
  throw NetworkError(kind_of(code), url_.host, cause);
}

size_t Transfer::on_head_line(char* bytes, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (transfer.has_head_) return count;  // a trailer
  const auto line = trim({bytes, count});
  if (line.empty()) {
    long status = 0;
    curl_easy_getinfo(transfer.easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.status_ = static_cast<int>(status);
    transfer.has_head_ = status >= 200;
    if (!transfer.has_head_) transfer.headers_.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    transfer.headers_.push_back({std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1)))});
  }
  return transfer.headers_.size() > most_headers ? CURL_WRITEFUNC_ERROR : count;
}

size_t Transfer::on_body(char* bytes, size_t, size_t count, void* self) {
  std::string& received = static_cast<Transfer*>(self)->received_;
  // One piece of a hostile compressed body can unpack to any size.
  if (received.size() > largest_body) return CURL_WRITEFUNC_ERROR;
  received.append(bytes, count);
  return count;
}

}  // namespace vorlane::net
