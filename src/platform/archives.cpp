#include "platform/archives.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/handle.h"

namespace vorlane::platform {
namespace {

constexpr size_t block_size = 64 << 10;

[[noreturn]] void throw_fault(archive* reader) {
  const char* const description = archive_error_string(reader);
  throw Error(description != nullptr ? description : "the archive is damaged");
}

Path path_inside(const Path& folder, archive_entry* entry) {
  const char* const name = archive_entry_pathname(entry);
  const Path path = name != nullptr ? name : "";
  if (path.empty() || path.is_absolute() || std::count(path.begin(), path.end(), "..") > 0) {
    throw Error("the archive's entry \"{}\" leaves its folder", path.native());
  }
  return folder / path;
}

void copy_content(archive* reader, const Descriptor& file) {
  std::array<char, block_size> block{};
  while (const la_ssize_t count = archive_read_data(reader, block.data(), block.size())) {
    if (count < 0) throw_fault(reader);
    file.write_all({block.data(), static_cast<size_t>(count)});
  }
}

/// Such a link leads no higher than it lies itself, and so does any chain of them.
bool links_to_sibling(archive_entry* entry) {
  if (archive_entry_filetype(entry) != AE_IFLNK || archive_entry_symlink(entry) == nullptr) return false;
  const std::string_view target = archive_entry_symlink(entry);
  return target != ".." && target.find('/') == std::string_view::npos;
}

void unpack_entry(archive* reader, archive_entry* entry, const Path& folder, Links links) {
  const Path path = path_inside(folder, entry);
  if (archive_entry_filetype(entry) == AE_IFDIR) return create_folders(path);
  if (links == Links::to_siblings && links_to_sibling(entry)) {
    create_folders(path.parent_path());
    if (symlink(archive_entry_symlink(entry), path.c_str()) != 0) throw SystemError();
    return;
  }
  if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) != nullptr) {
    throw Error("the archive's entry \"{}\" is neither a regular file nor a folder", archive_entry_pathname(entry));
  }
  create_folders(path.parent_path());
  const mode_t mode = (archive_entry_perm(entry) & 0111) != 0 ? 0777 : 0666;
  copy_content(reader, Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode)));
}

void unpack(const auto& open_source, const Path& folder, Links links) {
  const Handle<archive, archive_read_free> reader(archive_read_new());
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (open_source(reader.get()) != ARCHIVE_OK) throw_fault(reader.get());

  create_folders(folder);
  archive_entry* entry = nullptr;
  for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
    // A name that the locale cannot spell draws a warning, and is then taken byte for byte.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) throw_fault(reader.get());
    unpack_entry(reader.get(), entry, folder, links);
  }
}

}  // namespace

void unpack_archive(std::string_view bytes, const Path& folder) {
  unpack([&](archive* reader) { return archive_read_open_memory(reader, bytes.data(), bytes.size()); }, folder,
         Links::refused);
}

void unpack_archive_file(const Path& file, const Path& folder, Links links) {
  unpack([&](archive* reader) { return archive_read_open_filename(reader, file.c_str(), block_size); }, folder, links);
}

}  // namespace vorlane::platform
