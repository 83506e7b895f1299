#include "speech/engines/qwen3_tool.h"

#include "base/json.h"
#include "manifest/addresses.h"
#include "media/file_download.h"
#include "media/work_folder.h"
#include "net/retrying_get.h"
#include "platform/archives.h"

namespace vorlane::speech {
namespace {

constexpr std::string_view release = "v0.8.29";
/// The name of the archive, and of the one folder in it.
constexpr std::string_view build_name = "crispasr-linux-x86_64";
constexpr std::string_view program_name = "crispasr";

std::string published_digest(AppState& app, const std::string& asset_name, const CancelFlag& cancel) {
  constexpr std::string_view prefix = "sha256:";
  const Json facts = net::http_get_json(app.network, fmt::format("{}/{}", manifest::qwen3_tool_facts, release), cancel);
  for (const Json& asset : elements_at(facts, "assets")) {
    const std::string digest = text_at(asset, "digest").value_or("");
    if (text_at(asset, "name") == asset_name && digest.starts_with(prefix)) return digest.substr(prefix.size());
  }
  throw Error("校验清单里没有 {}", asset_name);
}

/// Answers the folder that holds the program.
Path unpack_release(const Path& archive, const Path& folder) {
  try {
    platform::unpack_archive_file(archive, folder, platform::Links::to_siblings);
    if (!platform::is_file(folder / build_name / program_name)) throw Error("{} is missing", program_name);
    platform::make_executable(folder / build_name / program_name);
    return folder / build_name;
  } catch (const Error& fault) {
    throw Error("无法解压识别程序：{}", fault.what());
  }
}

void install(AppState& app, const Path& home, const CancelFlag& cancel, const media::ShareHandler& on_progress) {
  on_progress(0);
  const std::string asset_name = fmt::format("{}.tar.gz", build_name);
  const media::WorkFolder folder(app);
  const media::FileDownload download{
      .address = fmt::format("{}/{}/{}", manifest::qwen3_tool_downloads, release, asset_name),
      .target = folder.path() / asset_name,
      .cancel = cancel,
      .on_progress = [&](uint64_t received, auto total) { on_progress(media::share_of(received, total)); },
      .sha256 = published_digest(app, asset_name, cancel),
  };
  media::download_file(app.network, download);
  const Path unpacked = unpack_release(download.target, folder.path() / "unpacked");

  platform::create_folders(home.parent_path());
  const platform::FolderLock turn(home.parent_path());
  if (platform::is_executable_file(home / program_name)) return;  // Another job was quicker.
  platform::remove_path(home);
  platform::rename_path(unpacked, home);
}

void copy_missing_files(const Path& from, const Path& to) {
  for (const Path& file : platform::list_folder(from)) {
    const platform::FolderLock turn(to);
    if (platform::is_file(to / file.filename())) continue;
    if (const auto bytes = platform::read_file(file)) platform::replace_file(to / file.filename(), *bytes);
  }
}

}  // namespace

Path ensure_qwen3_tool(AppState& app, const Path& vcrt_folder, const CancelFlag& cancel,
                       const media::ShareHandler& on_progress) {
  const Path home = app.bin_folder() / fmt::format("{}-{}", program_name, release);
  if (!platform::is_executable_file(home / program_name)) install(app, home, cancel, on_progress);
  copy_missing_files(vcrt_folder, home);
  return home / program_name;
}

}  // namespace vorlane::speech
