#include "shell/page_recovery.h"

#include <fmt/core.h>

#include "shell/glib.h"

namespace vorlane::shell {
namespace {

constexpr size_t reloads_a_minute = 3;

WindowText cause_of(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return WindowText::page_out_of_memory;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return WindowText::page_ended;
    default:
      return WindowText::page_crashed;
  }
}

std::string escaped(const std::string& text) {
  return GlibText(g_markup_escape_text(text.c_str(), -1)).get();
}

}  // namespace

PageRecovery::PageRecovery(WebKitWebView* view, const WindowTexts& texts) : view_(view), texts_(texts) {
  connect(view, "web-process-terminated",
          [this](WebKitWebView*, WebKitWebProcessTerminationReason reason) { recover(reason); });
}

void PageRecovery::recover(WebKitWebProcessTerminationReason reason) {
  // Once the notice is up nothing is loaded again: a process that dies at every start would be started without end.
  if (gave_up_) return;
  const auto now = std::chrono::steady_clock::now();
  while (!reloads_.empty() && now - reloads_.front() >= std::chrono::minutes(1)) reloads_.pop_front();
  if (reloads_.size() < reloads_a_minute) {
    reloads_.push_back(now);
    webkit_web_view_reload(view_);
    return;
  }
  gave_up_ = true;
  show_notice(reason);
}

void PageRecovery::show_notice(WebKitWebProcessTerminationReason reason) const {
  const std::string page = fmt::format(
      "<!doctype html><meta charset=utf-8><meta name=color-scheme content=\"light dark\"><title>{0} {1}</title>"
      "<body style=\"font: 16px sans-serif; margin: 15vh auto; max-width: 36em; line-height: 1.6; text-wrap: balance\">"
      "<h1 style=\"font-size: 20px\">{0}</h1><p>{1}</p><p>{2}</p>",
      escaped(texts_[WindowText::page_keeps_failing]), escaped(texts_[cause_of(reason)]),
      escaped(texts_[WindowText::nothing_lost]));
  // Under the page's own address, which keeps the top frame from being led back to the page.
  webkit_web_view_load_alternate_html(view_, page.c_str(), webkit_web_view_get_uri(view_), nullptr);
}

}  // namespace vorlane::shell
