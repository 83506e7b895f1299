#include "shell/failed_start.h"

#include <gtk/gtk.h>

#include "manifest/configuration.h"

namespace vorlane::shell {

void show_failed_start(const std::string& reason) {
  if (gdk_display_get_default() == nullptr) return;
  GtkWidget* const dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE,
                                                   "%s 无法启动", std::string(manifest::product_name).c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", reason.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(manifest::product_name).c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace vorlane::shell
