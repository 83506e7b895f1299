#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "core/database.h"

// The three tables of keyed texts: settings rows, blobs and the translation cache. A missing row is none.
namespace vorlane {

/// The settings row that holds the last verified remote configuration.
inline constexpr std::string_view remote_config_row = "remote-config";

std::optional<std::string> get_setting(Database& db, std::string_view key);
void put_setting(Database& db, std::string_view key, std::string_view value);
/// The row's bytes, also when they are not a valid text.
std::optional<std::string> get_setting_as_stored(Database& db, std::string_view key);
/// A row of JSON that the program wrote for itself and can do without: none when it is missing or damaged.
std::optional<Json> get_json_setting(Database& db, std::string_view key);
/// Leaves a row that another writer has replaced since `stored` was read.
void remove_setting(Database& db, std::string_view key, std::string_view stored);

/// A random id of this installation, made on first use. Never fails.
std::string install_id(Database& db);

/// The owner is an episode, a show or a name of the page's own. Damaged bytes read as U+FFFD, and the rest is kept.
std::optional<std::string> fetch_blob(Database& db, std::string_view owner, std::string_view kind);
void put_blob(Database& db, std::string_view owner, std::string_view kind, std::string_view data);

/// The usual target language.
inline constexpr std::string_view simplified_chinese = "zh-CN";
std::string tr_cache_key(std::string_view target_language, std::string_view source_text);
std::optional<std::string> get_tr_cache(Database& db, std::string_view key);
/// The same for thousands of keys, where a value that cannot be read is missing alone.
std::vector<std::optional<std::string>> get_tr_cache(Database& db, const std::vector<std::string>& keys);
void put_tr_cache(Database& db, std::string_view key, std::string_view value);

}  // namespace vorlane
