#include "net/loopback_server.h"

#include <microhttpd.h>

#include "base/error.h"
#include "base/handle.h"

namespace vorlane::net {
namespace {

constexpr size_t largest_request_body = 64 << 20;
constexpr size_t stream_block_size = 64 << 10;

struct Exchange {
  ServerRequest request;
  bool has_head = false;
};

/// The only callback that sees the target before the library decodes it.
void* begin_exchange(void*, const char* target, MHD_Connection*) {
  return new Exchange{{.target = target}};
}

void end_exchange(void*, MHD_Connection*, void** exchange, MHD_RequestTerminationCode) {
  delete static_cast<Exchange*>(std::exchange(*exchange, nullptr));
}

MHD_Result collect_header(void* headers, MHD_ValueKind, const char* name, const char* value) {
  static_cast<Headers*>(headers)->push_back({name, value != nullptr ? value : ""});
  return MHD_YES;
}

struct Stream {
  static ssize_t read(void* self, uint64_t, char* buffer, size_t room) {
    auto& stream = *static_cast<Stream*>(self);
    try {
      while (stream.sent == stream.chunk.size()) {
        auto next = stream.body.next_chunk();
        if (!next) return MHD_CONTENT_READER_END_OF_STREAM;
        stream.chunk = std::move(*next);
        stream.sent = 0;
      }
    } catch (const std::exception&) {
      return MHD_CONTENT_READER_END_WITH_ERROR;
    }
    const size_t count = stream.chunk.copy(buffer, room, stream.sent);
    stream.sent += count;
    return static_cast<ssize_t>(count);
  }

  StreamedBody body;
  std::string chunk;
  size_t sent = 0;
};

MHD_Response* response_with(std::string& bytes) {
  return MHD_create_response_from_buffer(bytes.size(), bytes.data(), MHD_RESPMEM_MUST_COPY);
}

MHD_Response* response_with(FileBody& body) {
  return MHD_create_response_from_fd_at_offset64(body.length, body.file.release(), body.offset);
}

MHD_Response* response_with(StreamedBody& body) {
  const uint64_t length = body.length.value_or(MHD_SIZE_UNKNOWN);
  return MHD_create_response_from_callback(length, stream_block_size, Stream::read, new Stream{std::move(body)},
                                           [](void* stream) { delete static_cast<Stream*>(stream); });
}

MHD_Result send(MHD_Connection* connection, ServerResponse answer) {
  const Handle<MHD_Response, MHD_destroy_response> response(
      std::visit([](auto& body) { return response_with(body); }, answer.body));
  if (!response) return MHD_NO;
  for (const Header& header : answer.headers) {
    MHD_add_response_header(response.get(), header.name.c_str(), header.value.c_str());
  }
  return MHD_queue_response(connection, answer.status, response.get());
}

/// Called with the head, then with each piece of the body, then once more for the answer.
MHD_Result advance_exchange(void* handler, MHD_Connection* connection, const char*, const char* method, const char*,
                            const char* upload, size_t* upload_size, void** state) {
  auto& [request, has_head] = *static_cast<Exchange*>(*state);
  if (!std::exchange(has_head, true)) {
    request.method = method;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, collect_header, &request.headers);
    return MHD_YES;
  }
  if (*upload_size > 0) {
    request.body.append(upload, std::exchange(*upload_size, 0));
    return request.body.size() > largest_request_body ? MHD_NO : MHD_YES;
  }
  try {
    return send(connection, (*static_cast<LoopbackServer::Handler*>(handler))(request));
  } catch (const std::exception&) {
    return send(connection, {.status = 500});
  }
}

}  // namespace

LoopbackServer::LoopbackServer(platform::LoopbackListener listener, Handler handler)
    : port_(listener.port), handler_(std::move(handler)) {
  constexpr unsigned flags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
  for (platform::Descriptor& socket : listener.sockets) {
    MHD_Daemon* const daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, advance_exchange, &handler_,  //
                                                MHD_OPTION_LISTEN_SOCKET, socket.release(),               //
                                                MHD_OPTION_URI_LOG_CALLBACK, begin_exchange, nullptr,     //
                                                MHD_OPTION_NOTIFY_COMPLETED, end_exchange, nullptr,       //
                                                MHD_OPTION_END);
    if (daemon == nullptr) throw Error("the server on port {} could not be started", port_);
    daemons_.emplace_back(daemon, MHD_stop_daemon);
  }
}

}  // namespace vorlane::net
