#pragma once

#include <string>

#include "base/json.h"
#include "core/desktop.h"

namespace vorlane::delivery {

/// The messages of one call to its caller: an event that the page has named, numbered and closed by an end mark.
class Channel {
 public:
  Channel(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {}
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() { emit("end", true); }

  void send(const OrderedJson& message) { emit("message", message); }

 private:
  void emit(const char* key, const OrderedJson& value) {
    desktop_.emit(name_, json_text(OrderedJson{{"index", next_index_++}, {key, value}}));
  }

  Desktop& desktop_;
  std::string name_;
  size_t next_index_ = 0;
};

}  // namespace vorlane::delivery
