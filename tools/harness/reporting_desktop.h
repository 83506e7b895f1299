#pragma once

#include "core/desktop.h"

namespace vorlane::harness {

/// Prints what the program asks of the desktop. It never opens a browser or a file manager.
class ReportingDesktop final : public Desktop {
 public:
  /// A window, when there is one, gets the events instead, and also carries out what concerns itself.
  explicit ReportingDesktop(Desktop* window) : window_(window) {}

  void emit(const std::string& event, std::string payload) override;
  void open(const std::string& target) override;
  void reveal(const Path& file) override;
  void reload_page() override;
  void restart() override;
  void set_menu_labels(const std::vector<std::string>& labels) override;

 private:
  Desktop* window_;
};

}  // namespace vorlane::harness
