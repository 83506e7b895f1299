#pragma once

#include <webkit2/webkit2.h>

#include <chrono>
#include <deque>

#include "shell/window_texts.h"

namespace vorlane::shell {

/// Loads the page again when its process dies, a few times a minute. A page that keeps dying gives way to a plain
/// notice, since loading it again would only repeat the loss.
class PageRecovery {
 public:
  PageRecovery(WebKitWebView* view, const WindowTexts& texts);

 private:
  void recover(WebKitWebProcessTerminationReason reason);
  void show_notice(WebKitWebProcessTerminationReason reason) const;

  WebKitWebView* view_;
  const WindowTexts& texts_;
  std::deque<std::chrono::steady_clock::time_point> reloads_;
  bool gave_up_ = false;
};

}  // namespace vorlane::shell
