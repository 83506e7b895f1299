#include "net/response.h"

#include "base/json.h"
#include "base/utf8.h"
#include "net/transfer.h"

namespace vorlane::net {

Response::Response(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
Response::Response(Response&&) noexcept = default;
Response& Response::operator=(Response&&) noexcept = default;
Response::~Response() = default;

int Response::status() const {
  return transfer_->status();
}

const Url& Response::url() const {
  return transfer_->url();
}

std::optional<std::string> Response::header(std::string_view name) const {
  return find_header(transfer_->headers(), name);
}

std::optional<uint64_t> Response::content_length() const {
  if (header("Content-Encoding").value_or("identity") != "identity") return std::nullopt;
  return parse_number<uint64_t>(header("Content-Length").value_or(""));
}

std::optional<std::string> Response::next_chunk() {
  return transfer_->next_chunk();
}

std::string Response::bytes() {
  const auto require_room = [&](uint64_t size) {
    if (size > largest_body) {
      throw NetworkError(NetworkError::Kind::transfer, url().host, "the answer is larger than 256 MiB");
    }
    return size;
  };
  std::string body;
  body.reserve(require_room(content_length().value_or(0)));
  while (const auto chunk = next_chunk()) {
    require_room(body.size() + chunk->size());
    body += *chunk;
  }
  return body;
}

std::string Response::text() {
  return to_valid_utf8(bytes());
}

Json Response::json() {
  return parse_json(text());
}

}  // namespace vorlane::net
