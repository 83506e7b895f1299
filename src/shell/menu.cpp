#include "shell/menu.h"

#include <string>

#include "manifest/configuration.h"
#include "shell/glib.h"

namespace vorlane::shell {
namespace {

void add_separator(GtkWidget* submenu) {
  gtk_menu_shell_append(GTK_MENU_SHELL(submenu), gtk_separator_menu_item_new());
}

void show_about(GtkWindow* window) {
  gtk_show_about_dialog(window,                                                       //
                        "program-name", std::string(manifest::product_name).c_str(),  //
                        "version", std::string(manifest::version).c_str(),            //
                        "comments", std::string(manifest::description).c_str(),       //
                        "copyright", std::string(manifest::authors).c_str(),          //
                        "logo", gtk_window_get_icon(window), nullptr);
}

}  // namespace

AppMenu::AppMenu(GtkWindow* window, WebKitWebView* view, const WindowTexts& texts, std::function<void()> open_settings)
    : texts_(texts), bar_(gtk_menu_bar_new()) {
  GtkWidget* const file = add_submenu(WindowText::file);
  add_item(file, WindowText::close_window, [=] { gtk_window_close(window); });
  add_separator(file);
  GtkWidget* const settings = add_item(file, WindowText::settings, std::move(open_settings));
  add_item(file, WindowText::quit, [=] { gtk_window_close(window); });

  const Ref<GtkAccelGroup> keys(gtk_accel_group_new());
  gtk_window_add_accel_group(window, keys.get());
  gtk_widget_add_accelerator(settings, "activate", keys.get(), GDK_KEY_comma, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);
  // By default the key would stop working while the bar is hidden in full screen.
  connect(settings, "can-activate-accel", [](GtkWidget*, guint) -> gboolean { return TRUE; });

  add_edit_menu(view);
  add_window_menu(window);
  add_item(add_submenu(WindowText::help), WindowText::about, [=] { show_about(window); });
}

void AppMenu::relabel() const {
  for (const auto& [item, label] : labelled_) gtk_menu_item_set_label(item, texts_[label].c_str());
}

GtkWidget* AppMenu::add_submenu(WindowText label) {
  GtkWidget* const submenu = gtk_menu_new();
  GtkWidget* const entry = gtk_menu_item_new_with_label(texts_[label].c_str());
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), submenu);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar_), entry);
  labelled_.emplace_back(GTK_MENU_ITEM(entry), label);
  return submenu;
}

GtkWidget* AppMenu::add_item(GtkWidget* submenu, WindowText label, std::function<void()> action) {
  GtkWidget* const item = gtk_menu_item_new_with_label(texts_[label].c_str());
  connect(item, "activate", [action = std::move(action)](GtkMenuItem*) { action(); });
  gtk_menu_shell_append(GTK_MENU_SHELL(submenu), item);
  labelled_.emplace_back(GTK_MENU_ITEM(item), label);
  return item;
}

void AppMenu::add_edit_menu(WebKitWebView* view) {
  GtkWidget* const edit = add_submenu(WindowText::edit);
  const auto add = [&](WindowText label, const char* command, guint key) {
    GtkWidget* const item = add_item(edit, label, [=] { webkit_web_view_execute_editing_command(view, command); });
    // Shown but not bound: the web view handles these keys itself.
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key, GDK_CONTROL_MASK);
  };
  add(WindowText::cut, WEBKIT_EDITING_COMMAND_CUT, GDK_KEY_x);
  add(WindowText::copy, WEBKIT_EDITING_COMMAND_COPY, GDK_KEY_c);
  add(WindowText::paste, WEBKIT_EDITING_COMMAND_PASTE, GDK_KEY_v);
  add(WindowText::select_all, WEBKIT_EDITING_COMMAND_SELECT_ALL, GDK_KEY_a);
}

void AppMenu::add_window_menu(GtkWindow* window) {
  GtkWidget* const menu = add_submenu(WindowText::window);
  add_item(menu, WindowText::minimize, [=] { gtk_window_iconify(window); });
  add_item(menu, WindowText::maximize,
           [=] { gtk_window_is_maximized(window) != 0 ? gtk_window_unmaximize(window) : gtk_window_maximize(window); });
  add_separator(menu);
  add_item(menu, WindowText::close_window, [=] { gtk_window_close(window); });
}

}  // namespace vorlane::shell
