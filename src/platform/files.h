#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace vorlane {
using Path = std::filesystem::path;
}

// Questions and quiet removals never fail. Everything else throws the system's text.
namespace vorlane::platform {

/// These follow links.
bool is_file(const Path& path);
bool is_folder(const Path& path);
bool is_executable_file(const Path& path);

struct FileFacts {
  uint64_t size = 0;
  /// Milliseconds since the Unix epoch.
  int64_t modified_at = 0;
};

/// None for anything but a regular file, which a link is not.
std::optional<FileFacts> file_facts(const Path& path);
/// The bytes of a file, or of all files below a folder. Links inside it count as nothing.
uint64_t total_size(const Path& path);

/// The entries' paths in ascending order; none for a folder that cannot be listed.
std::vector<Path> list_folder(const Path& folder);

void create_folders(const Path& folder);
/// Also closes the folder to other users.
void create_private_folder(const Path& folder);
/// Removes a file, or a folder with all that it holds, as far as it can.
void remove_quietly(const Path& path);
/// The same, but throws unless it is gone.
void remove_path(const Path& path);
void rename_path(const Path& from, const Path& to);
/// Flushes the file to the disk and renames it, also onto another disk. Readers of `to` never see a part.
void move_file(const Path& from, const Path& to);
void make_executable(const Path& file);

struct OpenFile {
  Descriptor descriptor;
  uint64_t size = 0;
};

/// None for anything but a readable regular file.
std::optional<OpenFile> open_file(const Path& path);
std::optional<std::string> read_file(const Path& path);

/// Opens an empty file for writing, in place of any of that name.
Descriptor create_file(const Path& path);
/// False when the name is taken. It gets the name only once it is whole, on the disk.
bool write_new_file(const Path& path, std::string_view bytes);
/// Readers see the old content or the new, never a part. Writers of one path must take turns.
void replace_file(const Path& path, std::string_view bytes);
/// The same for a program, even one that is running. It keeps its permissions, and writers need not take turns.
void replace_program(const Path& program, std::string_view bytes);

/// A file that is written under a working name and gets its real one only when it is whole.
class PendingFile {
 public:
  explicit PendingFile(Path working_path);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  /// Removes the file unless it was committed.
  ~PendingFile();

  const Path& path() const { return path_; }
  void write(std::string_view bytes) { descriptor_.write_all(bytes); }
  /// Flushes to the disk, then replaces whatever has the final name.
  void commit(const Path& final_path);
  /// The same, but false, and the file stays uncommitted, when the final name is taken.
  bool commit_unless_taken(const Path& final_path);

 private:
  void flush();

  Path path_;
  Descriptor descriptor_;
  bool committed_ = false;
};

/// Excludes other threads and other processes that lock the same folder, for as long as it lives.
class [[nodiscard]] FolderLock {
 public:
  explicit FolderLock(const Path& folder);

  static bool is_held(const Path& folder);

 private:
  Descriptor folder_;
};

}  // namespace vorlane::platform
