#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <utility>
#include <vector>

#include "shell/window_texts.h"

namespace vorlane::shell {

class AppMenu {
 public:
  AppMenu(GtkWindow* window, WebKitWebView* view, const WindowTexts& texts, std::function<void()> open_settings);

  GtkWidget* bar() const { return bar_; }
  /// Gives every item its text as the texts now read.
  void relabel() const;

 private:
  GtkWidget* add_submenu(WindowText label);
  GtkWidget* add_item(GtkWidget* submenu, WindowText label, std::function<void()> action);
  void add_edit_menu(WebKitWebView* view);
  void add_window_menu(GtkWindow* window);

  const WindowTexts& texts_;
  GtkWidget* bar_;
  std::vector<std::pair<GtkMenuItem*, WindowText>> labelled_;
};

}  // namespace vorlane::shell
