#include "core/settings.h"

#include "base/attempt.h"
#include "base/json.h"
#include "core/stored_texts.h"

namespace vorlane {
namespace {

constexpr std::string_view settings_row = "app";

void apply_proxy(AppState& app, const Json& settings) {
  app.network.apply_proxy_setting(text_at(settings, "proxy").value_or(""));
}

void apply_cookie_browser(AppState& app, const Json& settings) {
  app.cookie_browser.set(text_at(settings, "ytCookiesBrowser").value_or(""));
}

}  // namespace

Json get_settings(AppState& app) {
  const auto stored = get_setting(*app.db.lock(), settings_row);
  return try_parse_json(stored.value_or("")).value_or(nullptr);
}

void set_settings(AppState& app, const Json& settings) {
  apply_proxy(app, settings);
  apply_cookie_browser(app, settings);
  put_setting(*app.db.lock(), settings_row, json_text(settings));
}

void apply_stored_settings(AppState& app) {
  const Json settings = get_settings(app);
  apply_cookie_browser(app, settings);
  // A faulty proxy setting leaves the system's proxy in force.
  attempt([&] { apply_proxy(app, settings); });
}

std::optional<std::string> get_blob(AppState& app, const std::string& episode_id, const std::string& kind) {
  return fetch_blob(*app.db.lock(), episode_id, kind);
}

void set_blob(AppState& app, const std::string& episode_id, const std::string& kind, const std::string& data) {
  put_blob(*app.db.lock(), episode_id, kind, data);
}

}  // namespace vorlane
