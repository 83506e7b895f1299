#include "shell/display_loss.h"

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <wayland-client.h>

namespace vorlane::shell {
namespace {

/// The toolkit's ways of telling take plain functions.
std::function<void()>& leaving() {
  static std::function<void()> leave;
  return leave;
}

int leave_on_x_error(Display*) {
  leaving()();
  return 0;
}

gboolean leave_on_hang_up(int, GIOCondition, void*) {
  leaving()();
  return G_SOURCE_REMOVE;
}

}  // namespace

void leave_on_display_loss(std::function<void()> leave) {
  leaving() = std::move(leave);
  GdkDisplay* const display = gdk_display_get_default();
  if (GDK_IS_X11_DISPLAY(display)) {
    XSetIOErrorHandler(leave_on_x_error);
  } else if (GDK_IS_WAYLAND_DISPLAY(display)) {
    // Looked at before the toolkit's own watch on the same connection, which would end the process.
    const int connection = wl_display_get_fd(gdk_wayland_display_get_wl_display(display));
    g_unix_fd_add_full(G_PRIORITY_HIGH, connection, static_cast<GIOCondition>(G_IO_HUP | G_IO_ERR), leave_on_hang_up,
                       nullptr, nullptr);
  }
}

}  // namespace vorlane::shell
