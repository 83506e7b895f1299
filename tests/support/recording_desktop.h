#pragma once

#include <fmt/format.h>

#include <vector>

#include "base/guarded.h"
#include "base/json.h"
#include "core/desktop.h"

namespace vorlane::test {

class RecordingDesktop final : public Desktop {
 public:
  /// The payloads of one event, in order.
  std::vector<Json> events(const std::string& name) const {
    std::vector<Json> payloads;
    for (const auto& [event, payload] : events_.get()) {
      if (event == name) payloads.push_back(parse_json(payload));
    }
    return payloads;
  }

  /// Everything else, as "reload" or "open https://example.com".
  std::vector<std::string> actions() const { return actions_.get(); }

  void emit(const std::string& event, std::string payload) override { events_.lock()->emplace_back(event, payload); }
  void open(const std::string& target) override { record("open " + target); }
  void reveal(const Path& file) override { record("reveal " + file.string()); }
  void reload_page() override { record("reload"); }
  void restart() override { record("restart"); }
  void set_menu_labels(const std::vector<std::string>& labels) override {
    record(fmt::format("menu-labels {}", fmt::join(labels, " | ")));
  }

 private:
  void record(std::string action) { actions_.lock()->push_back(std::move(action)); }

  Guarded<std::vector<std::pair<std::string, std::string>>> events_;
  Guarded<std::vector<std::string>> actions_;
};

}  // namespace vorlane::test
