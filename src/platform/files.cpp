#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "base/error.h"
#include "base/random.h"

namespace vorlane::platform {

namespace filesystem = std::filesystem;

namespace {

/// By anything, a link that leads nowhere included.
bool is_taken(const Path& path) {
  std::error_code ignored;
  return filesystem::exists(filesystem::symlink_status(path, ignored));
}

}  // namespace

bool is_file(const Path& path) {
  std::error_code ignored;
  return filesystem::is_regular_file(path, ignored);
}

bool is_folder(const Path& path) {
  std::error_code ignored;
  return filesystem::is_directory(path, ignored);
}

bool is_executable_file(const Path& path) {
  return is_file(path) && access(path.c_str(), X_OK) == 0;
}

std::optional<FileFacts> file_facts(const Path& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileFacts{static_cast<uint64_t>(status.st_size),
                   status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000};
}

uint64_t total_size(const Path& path) {
  if (const auto facts = file_facts(path)) return facts->size;
  uint64_t size = 0;
  for (const Path& entry : list_folder(path)) {
    std::error_code ignored;
    if (!filesystem::is_symlink(entry, ignored)) size += total_size(entry);
  }
  return size;
}

std::vector<Path> list_folder(const Path& folder) {
  std::vector<Path> entries;
  std::error_code failure;
  for (filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
    entries.push_back(entry->path());
  }
  std::ranges::sort(entries);
  return entries;
}

void create_folders(const Path& folder) {
  std::error_code failure;
  filesystem::create_directories(folder, failure);
  if (failure) throw SystemError(failure.value());
}

void create_private_folder(const Path& folder) {
  create_folders(folder);
  std::error_code failure;
  filesystem::permissions(folder, filesystem::perms::group_all | filesystem::perms::others_all,
                          filesystem::perm_options::remove, failure);
  if (failure) throw SystemError(failure.value());
}

void remove_quietly(const Path& path) {
  std::error_code ignored;
  filesystem::remove_all(path, ignored);
}

void remove_path(const Path& path) {
  std::error_code failure;
  filesystem::remove_all(path, failure);
  if (failure && failure != std::errc::no_such_file_or_directory) throw SystemError(failure.value());
}

void rename_path(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) throw SystemError();
}

void move_file(const Path& from, const Path& to) {
  if (fdatasync(Descriptor(open(from.c_str(), O_RDONLY | O_CLOEXEC)).get()) != 0) throw SystemError();
  if (rename(from.c_str(), to.c_str()) == 0) return;
  if (errno != EXDEV) throw SystemError();

  PendingFile copy(Path(to) += ".tmp");
  std::error_code failure;
  filesystem::copy_file(from, copy.path(), filesystem::copy_options::overwrite_existing, failure);
  if (failure) throw SystemError(failure.value());
  copy.commit(to);
  remove_quietly(from);
}

void make_executable(const Path& file) {
  if (chmod(file.c_str(), 0755) != 0) throw SystemError();
}

std::optional<OpenFile> open_file(const Path& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for its writer.
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (number < 0) return std::nullopt;
  Descriptor descriptor(number);
  struct stat status{};
  if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  fcntl(number, F_SETFL, 0);
  return OpenFile{std::move(descriptor), static_cast<uint64_t>(status.st_size)};
}

std::optional<std::string> read_file(const Path& path) {
  const auto file = open_file(path);
  if (!file) return std::nullopt;
  std::string bytes(file->size, '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(file->descriptor.get(), &bytes[filled], bytes.size() - filled));
    if (count <= 0) return std::nullopt;
    filled += count;
  }
  return bytes;
}

Descriptor create_file(const Path& path) {
  return Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
}

bool write_new_file(const Path& path, std::string_view bytes) {
  if (is_taken(path)) return false;
  // A process killed while it writes leaves only the working file, never a part under the name. That is hidden, and
  // short, as the name may be as long as a name can be.
  PendingFile file(path.parent_path() / fmt::format(".{}.part", random_token()));
  file.write(bytes);
  return file.commit_unless_taken(path);
}

void replace_file(const Path& path, std::string_view bytes) {
  PendingFile file(Path(path) += ".tmp");
  file.write(bytes);
  file.commit(path);
}

void replace_program(const Path& program, std::string_view bytes) {
  struct stat status{};
  if (stat(program.c_str(), &status) != 0) throw SystemError();
  // Under one working name, what a killed run left is taken over by the next.
  const FolderLock turn(program.parent_path());
  PendingFile file(Path(program) += ".tmp");
  file.write(bytes);
  if (chmod(file.path().c_str(), status.st_mode & ACCESSPERMS) != 0) throw SystemError();
  file.commit(program);
}

PendingFile::PendingFile(Path working_path) : path_(std::move(working_path)), descriptor_(create_file(path_)) {}

PendingFile::~PendingFile() {
  if (!committed_) remove_quietly(path_);
}

void PendingFile::commit(const Path& final_path) {
  flush();
  rename_path(path_, final_path);
  committed_ = true;
}

bool PendingFile::commit_unless_taken(const Path& final_path) {
  flush();
  if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, final_path.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return false;
    // Many file systems in user space cannot rename without replacing. There the name is looked at first, which only
    // a writer of the same name at the same moment could outrun.
    if (errno != EINVAL) throw SystemError();
    if (is_taken(final_path)) return false;
    rename_path(path_, final_path);
  }
  committed_ = true;
  return true;
}

void PendingFile::flush() {
  if (fdatasync(descriptor_.get()) != 0) throw SystemError();
  descriptor_ = {};  // A program cannot be started while it is open for writing.
}

FolderLock::FolderLock(const Path& folder) : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (TEMP_FAILURE_RETRY(flock(folder_.get(), LOCK_EX)) != 0) throw SystemError();
}

bool FolderLock::is_held(const Path& folder) {
  const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return number >= 0 && flock(Descriptor(number).get(), LOCK_EX | LOCK_NB) != 0;
}

}  // namespace vorlane::platform
