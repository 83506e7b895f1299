#include "shell/opener.h"

#include <gio/gio.h>

#include <array>

#include "shell/glib.h"

namespace vorlane::shell {
namespace {

std::string address_of(const Path& path) {
  const GlibText address(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  return address ? address.get() : "";
}

void open_folder_if_unanswered(GObject* bus, GAsyncResult* result, void* folder) {
  const std::unique_ptr<Path> owned(static_cast<Path*>(folder));
  const Handle<GVariant, g_variant_unref> answer(
      g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr));
  if (!answer) open_with_system(*owned);
}

}  // namespace

void open_with_system(const std::string& target) {
  const std::string address = target.starts_with('/') ? address_of(target) : target;
  g_app_info_launch_default_for_uri_async(address.c_str(), nullptr, nullptr, nullptr, nullptr);
}

void reveal_in_file_manager(const Path& file) {
  const Ref<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!bus) return open_with_system(file.parent_path());

  const std::string address = address_of(file);
  const std::array<const char*, 2> addresses{address.c_str(), nullptr};
  constexpr const char* file_manager = "org.freedesktop.FileManager1";
  g_dbus_connection_call(bus.get(), file_manager, "/org/freedesktop/FileManager1", file_manager, "ShowItems",
                         g_variant_new("(^ass)", addresses.data(), ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                         open_folder_if_unanswered, new Path(file.parent_path()));
}

}  // namespace vorlane::shell
