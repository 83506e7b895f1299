#include "shell/menu.h"

#include <string>

#include "manifest/configuration.h"
#include "shell/glib.h"

namespace vorlane::shell {
namespace {

class Submenu {
 public:
  Submenu(GtkWidget* bar, const char* label) : menu_(GTK_MENU_SHELL(gtk_menu_new())) {
    GtkWidget* const entry = gtk_menu_item_new_with_label(label);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), GTK_WIDGET(menu_));
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), entry);
  }

  GtkWidget* add(const char* label, std::function<void()> action) {
    GtkWidget* const item = gtk_menu_item_new_with_label(label);
    connect(item, "activate", [action = std::move(action)](GtkMenuItem*) { action(); });
    gtk_menu_shell_append(menu_, item);
    return item;
  }

  void add_separator() { gtk_menu_shell_append(menu_, gtk_separator_menu_item_new()); }

 private:
  GtkMenuShell* menu_;
};

void add_edit_menu(GtkWidget* bar, WebKitWebView* view) {
  Submenu edit(bar, "Edit");
  const auto add = [&](const char* label, const char* command, guint key) {
    GtkWidget* const item = edit.add(label, [=] { webkit_web_view_execute_editing_command(view, command); });
    // Shown but not bound: the web view handles these keys itself.
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key, GDK_CONTROL_MASK);
  };
  add("Cut", WEBKIT_EDITING_COMMAND_CUT, GDK_KEY_x);
  add("Copy", WEBKIT_EDITING_COMMAND_COPY, GDK_KEY_c);
  add("Paste", WEBKIT_EDITING_COMMAND_PASTE, GDK_KEY_v);
  add("Select All", WEBKIT_EDITING_COMMAND_SELECT_ALL, GDK_KEY_a);
}

void add_window_menu(GtkWidget* bar, GtkWindow* window) {
  Submenu menu(bar, "Window");
  menu.add("Minimize", [=] { gtk_window_iconify(window); });
  menu.add("Maximize",
           [=] { gtk_window_is_maximized(window) != 0 ? gtk_window_unmaximize(window) : gtk_window_maximize(window); });
  menu.add_separator();
  menu.add("Close Window", [=] { gtk_window_close(window); });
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

AppMenu build_app_menu(GtkWindow* window, WebKitWebView* view, std::function<void()> open_settings) {
  GtkWidget* const bar = gtk_menu_bar_new();

  Submenu file(bar, "File");
  file.add("Close Window", [=] { gtk_window_close(window); });
  file.add_separator();
  GtkWidget* const settings = file.add("设置…", std::move(open_settings));
  file.add("Quit", [=] { gtk_window_close(window); });

  const Ref<GtkAccelGroup> keys(gtk_accel_group_new());
  gtk_window_add_accel_group(window, keys.get());
  gtk_widget_add_accelerator(settings, "activate", keys.get(), GDK_KEY_comma, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);
  // By default the key would stop working while the bar is hidden in full screen.
  connect(settings, "can-activate-accel", [](GtkWidget*, guint) -> gboolean { return TRUE; });

  add_edit_menu(bar, view);
  add_window_menu(bar, window);
  Submenu(bar, "Help").add("About", [=] { show_about(window); });
  return {bar, GTK_MENU_ITEM(settings)};
}

}  // namespace vorlane::shell
