#include "support/temp_folder.h"

#include "base/random.h"

namespace vorlane::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("vorlane-test-" + random_token())) {
  platform::create_private_folder(path_);
}

Path TempFolder::write(const Path& file, std::string_view bytes) const {
  Path path = path_ / file;
  platform::create_folders(path.parent_path());
  platform::remove_quietly(path);
  platform::write_new_file(path, bytes);
  return path;
}

Path TempFolder::write_script(const Path& file, std::string_view commands) const {
  Path path = write(file, "#!/bin/sh\n" + std::string(commands) + '\n');
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

platform::Environment TempFolder::environment() const {
  return {{{"HOME", path_}, {"TMPDIR", path_}, {"PATH", "/usr/bin:/bin"}}};
}

std::vector<std::string> names_in(const Path& folder) {
  std::vector<std::string> names;
  for (const Path& entry : platform::list_folder(folder)) names.push_back(entry.filename());
  return names;
}

}  // namespace vorlane::test
