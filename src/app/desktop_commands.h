#pragma once

#include <string>
#include <vector>

#include "core/desktop.h"

namespace vorlane::app {

std::string app_version();
/// The first label is that of the menu's settings item; the others follow the order of the page's list.
void set_menu_labels(Desktop& desktop, const std::vector<std::string>& labels);
void open_url(Desktop& desktop, const std::string& url);
void reveal_item_in_dir(Desktop& desktop, const std::vector<std::string>& paths);

}  // namespace vorlane::app
