#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace vorlane {

/// What the program asks of its window and of the desktop around it. Any thread may call; no call waits.
class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Sends an event to the page. The payload is JSON text, as `json_text` writes it.
  virtual void emit(const std::string& event, std::string payload) = 0;
  /// Hands a web or mail address, or the absolute path of a folder, to the system's handler.
  virtual void open(const std::string& target) = 0;
  /// Shows the file in the file manager.
  virtual void reveal(const Path& file) = 0;
  virtual void reload_page() = 0;
  virtual void restart() = 0;
  /// The window's own texts in the interface language, in the order of the page's list; the first is the settings
  /// item's. Texts missing from its end keep their wording.
  virtual void set_menu_labels(const std::vector<std::string>& labels) = 0;
};

}  // namespace vorlane
