#include "app/desktop_commands.h"

#include "base/error.h"
#include "manifest/configuration.h"
#include "manifest/permissions.h"

namespace vorlane::app {

std::string app_version() {
  return std::string(manifest::version);
}

void set_menu_labels(Desktop& desktop, const std::vector<std::string>& labels) {
  if (!labels.empty()) desktop.set_menu_labels(labels);
}

void open_url(Desktop& desktop, const std::string& url) {
  if (!manifest::may_open_url(url)) throw Error("Not allowed to open url {}", url);
  desktop.open(url);
}

void reveal_item_in_dir(Desktop& desktop, const std::vector<std::string>& paths) {
  for (const Path path : paths) {
    if (!path.is_absolute() || !(platform::is_file(path) || platform::is_folder(path))) throw SystemError(ENOENT);
    desktop.reveal(path);
  }
}

}  // namespace vorlane::app
