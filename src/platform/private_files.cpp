#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/random.h"

namespace vorlane::platform {
namespace {

/// A link does not count, wherever it leads.
bool is_own_folder(const Path& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// The session's folder is the better one: no other user can write to any folder above it.
Path temporary_folder(const Environment& environment) {
  Path session = environment.get("XDG_RUNTIME_DIR").value_or("");
  if (session.is_absolute() && is_own_folder(session)) return session;
  const Path chosen = environment.get("TMPDIR").value_or("");
  return chosen.is_absolute() ? chosen : "/tmp";
}

}  // namespace

std::optional<Path> private_temporary_folder(const Environment& environment, std::string_view name) {
  const Path folder = temporary_folder(environment) / fmt::format("{}-{}", name, geteuid());
  create_folders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) throw SystemError();
  return is_own_folder(folder) ? std::optional(folder) : std::nullopt;
}

PrivateFile::PrivateFile(const Path& folder, std::string_view bytes) : path_(folder / random_token()) {
  const Descriptor file(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  try {
    file.write_all(bytes);
  } catch (const Error&) {
    remove_quietly(path_);
    throw;
  }
}

void remove_files_older_than(const Path& folder, Duration age) {
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const Path& entry : list_folder(folder)) {
    std::error_code failure;
    const auto written = std::filesystem::last_write_time(entry, failure);
    if (!failure && is_file(entry) && now - written > age) remove_quietly(entry);
  }
}

}  // namespace vorlane::platform
