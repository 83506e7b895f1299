#include "harness/reporting_desktop.h"

#include <fmt/core.h>

#include "base/json.h"
#include "harness/line_output.h"

namespace vorlane::harness {
namespace {

void report(std::string_view action, const std::optional<std::string>& target = std::nullopt) {
  OrderedJson line = {{"desktop", action}};
  if (target) line["target"] = *target;
  print_line(json_text(line));
}

}  // namespace

void ReportingDesktop::emit(const std::string& event, std::string payload) {
  if (window_ != nullptr) return window_->emit(event, std::move(payload));
  print_line_soon(fmt::format(R"({{"event":"{}","payload":{}}})", event, payload));
}

void ReportingDesktop::open(const std::string& target) {
  report("open", target);
}

void ReportingDesktop::reveal(const Path& file) {
  report("reveal", file.string());
}

void ReportingDesktop::reload_page() {
  report("reload");
  if (window_ != nullptr) window_->reload_page();
}

void ReportingDesktop::restart() {
  report("restart");
  if (window_ != nullptr) window_->restart();
}

void ReportingDesktop::set_menu_labels(const std::vector<std::string>& labels) {
  print_line(json_text(OrderedJson{{"desktop", "menu-label"}, {"target", labels.front()}, {"labels", labels}}));
  if (window_ != nullptr) window_->set_menu_labels(labels);
}

}  // namespace vorlane::harness
