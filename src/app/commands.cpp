#include "app/commands.h"

#include "app/command_binder.h"
#include "app/desktop_commands.h"
#include "app/services.h"
#include "core/api_keys.h"
#include "core/posters.h"
#include "core/settings.h"
#include "delivery/bundle_check.h"
#include "delivery/remote_config.h"

namespace vorlane::app {

// The whole contract with the page, a line a command.
void add_commands(CommandTable& table, Services& services) {
  CommandBinder commands{
      table,
      services.state,
      services.state.jobs,
      services.state.desktop,
      services.youtube_player,
      services.bundles,
      services.publisher,
      services.updater,
  };

  // Settings, keys and jobs
  commands.sync("get_settings", get_settings);
  commands.sync("set_settings", set_settings, "settings");
  commands.sync("get_blob", get_blob, "episodeId", "kind");
  commands.sync("set_blob", set_blob, "episodeId", "kind", "data");
  commands.async("set_api_key", set_api_key, "provider", "key");
  commands.async("has_api_key", has_api_key, "provider");
  commands.sync("cancel_job", &JobRegistry::cancel_job, "id");

  // Library

  // Transcripts

  // Assistant

  // Media

  // Speech

  // Delivery
  commands.sync("ui_ready", &delivery::PageBundles::ui_ready);
  commands.async("ui_check", delivery::ui_check);
  commands.async("refresh_config", delivery::refresh_config);
  commands.async("plugin:updater|check", &delivery::Updater::check, "timeout");
  commands.async("plugin:updater|download", &delivery::Updater::download, "id", "onEvent");
  commands.async("plugin:updater|install", &delivery::Updater::install, "id");
  commands.async("plugin:updater|download_and_install", &delivery::Updater::download_and_install, "id", "onEvent");
  commands.sync("plugin:resources|close", &delivery::Updater::close, "id");

  // The desktop
  commands.sync("save_image", save_image, "name", "base64");
  commands.sync("set_menu_labels", set_menu_labels, "labels");
  commands.sync("plugin:app|version", app_version);
  commands.sync("plugin:opener|open_url", open_url, "url");
  commands.sync("plugin:opener|reveal_item_in_dir", reveal_item_in_dir, "paths");
  commands.sync("plugin:process|restart", &Desktop::restart);
}

}  // namespace vorlane::app
