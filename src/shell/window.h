#pragma once

#include <memory>

#include "app/application.h"
#include "core/desktop.h"
#include "shell/window_options.h"

namespace vorlane::shell {

/// The main window. A process has one, made and run on its main thread.
class Window final : public Desktop {
 public:
  /// Throws `CannotStart` without a display.
  explicit Window(WindowOptions options);
  ~Window() override;

  /// Shows the application's page until the window is closed, and then ends or restarts the process.
  [[noreturn]] void run(app::Application& application);

  void emit(const std::string& event, std::string payload) override;
  void open(const std::string& target) override;
  void reveal(const Path& file) override;
  void reload_page() override;
  void restart() override;
  void set_menu_labels(const std::vector<std::string>& labels) override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vorlane::shell
