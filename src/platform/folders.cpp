#include "platform/folders.h"

#include "base/error.h"
#include "base/pattern.h"

namespace vorlane::platform {
namespace {

/// A relative path in one of these variables is invalid by convention.
std::optional<Path> folder_in(const Environment& environment, std::string_view variable) {
  const Path folder = environment.get(variable).value_or("");
  return folder.is_absolute() ? std::optional(folder) : std::nullopt;
}

Path base_folder(const Environment& environment, std::string_view variable, const Path& inside_home) {
  if (const auto folder = folder_in(environment, variable)) return *folder;
  if (const auto home = home_folder(environment)) return *home / inside_home;
  throw Error("neither {} nor HOME names a folder", variable);
}

/// Reads a line such as XDG_DOWNLOAD_DIR="$HOME/下载" from the user's list of folders.
std::optional<Path> listed_folder(const Environment& environment, const Path& home, std::string_view name) {
  const auto list = read_file(base_folder(environment, "XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  if (!list) return std::nullopt;
  const auto line = Pattern(fmt::format(R"re((?m)^\s*XDG_{}_DIR\s*=\s*"(\$HOME)?(/.+)"\s*$)re", name)).find(*list);
  if (!line) return std::nullopt;
  static const Pattern escape(R"(\\(.))");
  const Path path = escape.replace_all((*line)[2], [](const auto& match) { return std::string(match[1]); });
  return (*line)[1].empty() ? path : home / path.relative_path();
}

std::optional<Path> user_folder(const Environment& environment, std::string_view name, const Path& usual_name) {
  const auto home = home_folder(environment);
  if (!home) return std::nullopt;
  if (auto listed = listed_folder(environment, *home, name); listed && is_folder(*listed)) return listed;
  if (is_folder(*home / usual_name)) return *home / usual_name;
  return std::nullopt;
}

}  // namespace

std::optional<Path> home_folder(const Environment& environment) {
  return folder_in(environment, "HOME");
}

Path user_data_folder(const Environment& environment) {
  return base_folder(environment, "XDG_DATA_HOME", ".local/share");
}

Path user_cache_folder(const Environment& environment) {
  return base_folder(environment, "XDG_CACHE_HOME", ".cache");
}

std::optional<Path> user_downloads_folder(const Environment& environment) {
  return user_folder(environment, "DOWNLOAD", "Downloads");
}

std::optional<Path> user_desktop_folder(const Environment& environment) {
  return user_folder(environment, "DESKTOP", "Desktop");
}

}  // namespace vorlane::platform
