#include "shell/frame.h"

#include "manifest/configuration.h"
#include "manifest/embedded_files.h"
#include "shell/glib.h"

namespace vorlane::shell {
namespace {

constexpr int initial_width = 1360;
constexpr int initial_height = 880;
constexpr int least_width = 980;
constexpr int least_height = 640;
/// How long a closing page may take to save, which a live one does at once.
constexpr guint page_answer_seconds = 3;

void set_icon(GtkWindow* window) {
  const auto image = manifest::window_icon;
  const Ref<GInputStream> bytes(g_memory_input_stream_new_from_data(image.data(), std::ssize(image), nullptr));
  const Ref<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(bytes.get(), nullptr, nullptr));
  gtk_window_set_icon(window, icon.get());
}

}  // namespace

Frame::Frame(WebKitWebView* view, Bridge& bridge, const WindowTexts& texts)
    : view_(view),
      window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))),
      menu_(window_, view, texts, [&bridge] { bridge.emit("open-settings", "null"); }) {
  gtk_window_set_title(window_, std::string(manifest::product_name).c_str());
  gtk_widget_set_size_request(GTK_WIDGET(view), least_width, least_height);

  GtkWidget* const column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), menu_.bar(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), GTK_WIDGET(view), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window_), column);
  // The size is the page's, and the menu bar comes on top of it. Hidden, the bar would ask for no room.
  gtk_widget_show_all(column);
  int bar_height = 0;
  gtk_widget_get_preferred_height(menu_.bar(), nullptr, &bar_height);
  gtk_window_set_default_size(window_, initial_width, initial_height + bar_height);

  connect(window_, "window-state-event", [this](GtkWidget*, GdkEventWindowState* event) -> gboolean {
    gtk_widget_set_visible(menu_.bar(), (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) == 0 ? TRUE : FALSE);
    return FALSE;
  });
  // The page's own focus events also fire when the focus merely moves into the video player's frame.
  connect(window_, "notify::is-active", [&bridge](GtkWindow* window, GParamSpec*) {
    bridge.emit("window-focus", gtk_window_is_active(window) != 0 ? "true" : "false");
  });
  connect(window_, "delete-event", [this](GtkWidget*, GdkEvent*) -> gboolean {
    close();
    return TRUE;
  });
  connect(view, "close", [](WebKitWebView*) { gtk_main_quit(); });
}

void Frame::run_until_closed() {
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  set_icon(window_);
  gtk_main();
}

void Frame::close() {
  webkit_web_view_try_close(view_);
  // A page whose process has gone, as a terminal's Ctrl+C ends it too, never answers: the window closes without it.
  g_timeout_add_seconds(
      page_answer_seconds,
      [](void*) -> gboolean {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

void Frame::set_fullscreen(bool value) {
  value ? gtk_window_fullscreen(window_) : gtk_window_unfullscreen(window_);
}

void Frame::start_dragging() {
  GdkDevice* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
}

}  // namespace vorlane::shell
