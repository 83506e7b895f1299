#pragma once

#include <webkit2/webkit2.h>

#include "shell/bridge.h"
#include "shell/menu.h"

namespace vorlane::shell {

/// The native window around the web view, with its menu. Only the window's thread may use it.
class Frame {
 public:
  Frame(WebKitWebView* view, Bridge& bridge, const WindowTexts& texts);

  void run_until_closed();
  /// Lets the page save first, if it answers in time.
  void close();

  void set_fullscreen(bool value);
  void start_dragging();
  /// The menu reads the texts again.
  void relabel() const { menu_.relabel(); }

 private:
  WebKitWebView* view_;
  GtkWindow* window_;
  AppMenu menu_;
};

}  // namespace vorlane::shell
