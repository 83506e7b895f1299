#pragma once

#include <webkit2/webkit2.h>

#include <functional>

namespace vorlane::shell {

struct AppMenu {
  GtkWidget* bar = nullptr;
  GtkMenuItem* settings_item = nullptr;
};

AppMenu build_app_menu(GtkWindow* window, WebKitWebView* view, std::function<void()> open_settings);

}  // namespace vorlane::shell
