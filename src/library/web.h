#pragma once

#include <string>

#include "base/json.h"
#include "base/xml_encoding.h"
#include "core/app_state.h"
#include "net/retrying_get.h"

namespace vorlane::library {

/// The requests of one read. They are retried, and all stop when its flag is set.
struct Web {
  /// For a read that only the application's end stops.
  static Web of(const AppState& app) { return {app.network, app.tasks.stopping()}; }

  std::string text(const std::string& address) const { return net::http_get_text(network, address, cancel); }
  Json json(const std::string& address) const { return net::http_get_json(network, address, cancel); }
  /// Like `text`, but heeds the encoding that an XML document declares.
  std::string xml(const std::string& address) const {
    return decode_xml_bytes(net::get_with_retries(network, address, cancel).bytes());
  }

  const net::Network& network;
  CancelFlag cancel;
};

}  // namespace vorlane::library
