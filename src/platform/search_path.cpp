#include "platform/search_path.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "platform/folders.h"

namespace vorlane::platform {
namespace {

constexpr const char* home_tool_folders[] = {
    ".local/bin",     ".claude/local", ".bun/bin", ".npm-global/bin", ".cargo/bin", ".opencode/bin",
    ".kimi-code/bin", ".volta/bin",    "bin",
};
constexpr const char* system_tool_folders[] = {"/opt/homebrew/bin", "/usr/local/bin", "/usr/bin"};
constexpr const char* node_version_folders[] = {".nvm/versions/node", ".volta/tools/image/node"};

/// A relative folder would make the working folder decide which program runs, and a colon would split one in two.
void add_folder(std::vector<Path>& folders, Path folder) {
  if (!folder.is_absolute() || contains(folder.native(), ":")) return;
  if (!folder.has_filename()) folder = folder.parent_path();
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(std::move(folder));
}

}  // namespace

std::vector<Path> inherited_search_path(const Environment& environment) {
  const std::string path = environment.get("PATH").value_or("");
  std::vector<Path> folders;
  for (const auto entry : split(path, ':')) add_folder(folders, entry);
  return folders;
}

std::vector<Path> extended_search_path(const Environment& environment) {
  std::vector<Path> folders = inherited_search_path(environment);
  const Path home = home_folder(environment).value_or("");
  for (const char* folder : home_tool_folders) add_folder(folders, home / folder);
  for (const char* folder : system_tool_folders) add_folder(folders, folder);
  for (const char* folder : node_version_folders) {
    const auto versions = list_folder(home / folder);
    for (const Path& version : std::views::reverse(versions)) add_folder(folders, version / "bin");
  }
  if (const auto roaming = environment.get("APPDATA")) add_folder(folders, Path(*roaming) / "npm");
  if (const auto local = environment.get("LOCALAPPDATA")) {
    add_folder(folders, Path(*local) / "Programs");
    add_folder(folders, Path(*local) / "Microsoft/WinGet/Links");
  }
  return folders;
}

std::string search_path_value(const Environment& environment) {
  std::string value;
  for (const Path& folder : extended_search_path(environment)) {
    if (!value.empty()) value += ':';
    value += folder.native();
  }
  return value;
}

std::optional<Path> find_program(std::string_view name, const std::vector<Path>& folders) {
  for (const Path& folder : folders) {
    if (folder.is_absolute() && is_executable_file(folder / name)) return folder / name;
  }
  return std::nullopt;
}

}  // namespace vorlane::platform
