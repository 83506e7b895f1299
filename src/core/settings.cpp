#include "core/settings.h"

#include <fmt/chrono.h>

#include <ctime>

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

/// A file of its own in the data folder, named after the time, where the listener can find the text.
Path keep_unreadable(const Path& data_dir, std::string_view text) {
  const std::string stem = fmt::format("unreadable-settings-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  Path path = data_dir / (stem + ".txt");
  try {
    for (int number = 2; !platform::write_new_file(path, text); ++number) {
      path = data_dir / fmt::format("{}-{}.txt", stem, number);
    }
  } catch (const Error& failure) {
    throw Error("设置无法读取，也没能另存一份：{}", failure.what());
  }
  return path;
}

}  // namespace

Json get_settings(AppState& app) {
  const auto stored = get_setting_as_stored(*app.db.lock(), settings_row);
  if (!stored) return nullptr;
  if (auto settings = try_parse_json(*stored)) return std::move(*settings);
  // The page starts from its defaults and saves them over the row: the listener's choices must be kept first.
  const Path kept = keep_unreadable(app.data_dir, *stored);
  remove_setting(*app.db.lock(), settings_row, *stored);
  app.unreadable_settings.set(kept);
  return nullptr;
}

std::optional<std::string> take_unreadable_settings(AppState& app) {
  return std::exchange(*app.unreadable_settings.lock(), std::nullopt);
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
