#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "base/error.h"
#include "base/random.h"

namespace vorlane::platform {
namespace {

/// A link does not count, wherever it leads.
bool is_private_folder(const Path& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & ALLPERMS) == S_IRWXU;
}

/// No other user can make or replace anything in it.
std::optional<Path> runtime_folder(const Environment& environment) {
  Path folder = environment.get("XDG_RUNTIME_DIR").value_or("");
  if (folder.is_absolute() && is_private_folder(folder)) return folder;
  return std::nullopt;
}

}  // namespace

std::optional<Path> PrivateTemporaryFolder::path() const {
  const std::lock_guard lock(mutex_);
  if (!path_ || !is_private_folder(*path_)) path_ = make();
  return path_;
}

std::optional<Path> PrivateTemporaryFolder::make() const {
  if (auto runtime = runtime_folder(environment_)) {
    Path folder = *runtime / name_;
    if (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST) {
      if (is_private_folder(folder)) return folder;
    }
  }
  const Path chosen = environment_.get("TMPDIR").value_or("");
  const Path base = chosen.is_absolute() ? chosen : "/tmp";
  create_folders(base);
  std::string pattern = (base / (name_ + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw SystemError();
  if (is_private_folder(pattern)) return pattern;
  remove_quietly(pattern);
  return std::nullopt;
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
