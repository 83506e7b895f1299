#pragma once

#include <webkit2/webkit2.h>

#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "base/guarded.h"

namespace vorlane::shell {

/// Carries the page's calls to the program and the program's events to the page, in order.
class Bridge {
 public:
  explicit Bridge(WebKitWebView* view) : view_(view) {}

  /// Lets the top frame of the application's own origin call. The window's own operations are `window_commands`.
  void admit(const app::Application& application, const app::CommandTable& window_commands);

  /// Any thread may call it.
  void emit(const std::string& event, std::string payload);

  /// Answers the id that `unlisten` takes.
  uint32_t listen(const std::string& event, uint32_t handler);
  void unlisten(uint32_t id);

 private:
  struct Event {
    std::string name;
    std::string payload;
  };

  void receive(std::string_view message, app::Responder respond) const;
  void deliver_events();

  WebKitWebView* view_;
  std::string key_;
  const app::CommandTable* commands_ = nullptr;
  const app::CommandTable* window_commands_ = nullptr;
  /// The event that each of the page's handlers listens to.
  std::map<uint32_t, std::string> listeners_;
  /// A streamed answer makes thousands of events, so they cross to the page in batches.
  Guarded<std::vector<Event>> pending_events_;
};

}  // namespace vorlane::shell
