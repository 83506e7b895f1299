// The yardstick for starting up: a sandboxed web view of our window's size, which prints a line once it has loaded.

#include <webkit2/webkit2.h>

#include <cstdio>

int main() {
  gtk_init(nullptr, nullptr);
  webkit_web_context_set_sandbox_enabled(webkit_web_context_get_default(), TRUE);
  GtkWidget* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* const view = webkit_web_view_new();
  // It paints the way that our window does, or the ratio would mostly measure emulated OpenGL.
  if (g_file_test("/dev/dri", G_FILE_TEST_IS_DIR) == 0) {
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  gtk_window_set_default_size(GTK_WINDOW(window), 1360, 880);
  gtk_container_add(GTK_CONTAINER(window), view);

  const auto report = +[](WebKitWebView*, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_FINISHED) std::puts("loaded");
    std::fflush(stdout);
  };
  g_signal_connect(view, "load-changed", G_CALLBACK(report), nullptr);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<!doctype html><title>Empty</title>", nullptr);
  gtk_widget_show_all(window);
  gtk_main();
}
