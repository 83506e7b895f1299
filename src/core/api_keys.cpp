#include "core/api_keys.h"

#include "base/text.h"

namespace vorlane {

std::optional<std::string> get_api_key(AppState& app, const std::string& entry) {
  try {
    return app.credentials.read(entry);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string first_key(AppState& app, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (auto key = get_api_key(app, entry); key && !key->empty()) return *key;
  }
  return "";
}

bool has_api_key(AppState& app, const std::string& entry) {
  return !get_api_key(app, entry).value_or("").empty();
}

void set_api_key(AppState& app, const std::string& entry, const std::string& key) {
  if (const std::string trimmed(trim(key)); !trimmed.empty()) return app.credentials.write(entry, trimmed);
  try {
    app.credentials.erase(entry);
  } catch (const Error&) {
    // Only a key that is still there afterwards is worth an error.
    if (has_api_key(app, entry)) throw;
  }
}

}  // namespace vorlane
