#include "media/offline_copies.h"

#include "base/json.h"
#include "base/pattern.h"
#include "media/audio_files.h"

namespace vorlane::media {
namespace {

bool can_name_a_file(std::string_view episode_id) {
  static const Pattern plain("^[A-Za-z0-9_-]{1,128}$");
  return plain.found_in(episode_id);
}

/// One at most, unless the process ended between saving a copy and removing the one before it.
std::vector<Path> copies_of(const AppState& app, std::string_view episode_id) {
  if (!can_name_a_file(episode_id)) return {};
  return audio_files_named(app.downloads_folder(), episode_id);
}

std::optional<DownloadInfo> describe_copy(const Path& file) {
  if (!has_audio_extension(file) || !can_name_a_file(file.stem().native())) return std::nullopt;
  const auto facts = platform::file_facts(file);
  if (!facts) return std::nullopt;
  return DownloadInfo{file.stem(), file, facts->size, facts->modified_at};
}

DownloadInfo keep_as_copy(const AppState& app, const std::string& episode_id, const Path& audio) {
  const Path copy = (app.downloads_folder() / episode_id) += audio.extension();
  platform::create_folders(app.downloads_folder());
  platform::move_file(audio, copy);
  for (const Path& earlier : copies_of(app, episode_id)) {
    if (earlier != copy) platform::remove_quietly(earlier);
  }
  auto info = describe_copy(copy);
  if (!info) throw Error("没有找到下载的文件");
  return std::move(*info);
}

}  // namespace

void to_json(OrderedJson& json, const DownloadInfo& info) {
  json = {
      {"episodeId", info.episode_id},
      {"path", info.path.native()},
      {"bytes", info.bytes},
      {"savedAt", info.saved_at},
  };
}

DownloadInfo download_episode(AppState& app, DownloadTool& tool, const std::string& episode_id) {
  const Job job = app.jobs.register_job("dl:" + episode_id);
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  if (!can_name_a_file(episode_id)) throw episode_not_found_error();

  const auto announce = [&](Share progress) {
    app.desktop.emit("offline", json_text(OrderedJson{{"episodeId", episode_id}, {"progress", progress}}));
  };
  auto report = throttled(announce);
  const AudioRequest request{
      .cancel = job.cancel_flag(),
      .on_tool_progress = [&](Share) { report(Share()); },
      .on_progress = std::ref(report),
  };
  const WorkFolder folder(app);
  const Path audio = download_episode_audio(app, tool, episode, folder, request);
  job.cancel_flag().throw_if_set();
  DownloadInfo copy = keep_as_copy(app, episode_id, audio);
  announce(1);
  return copy;
}

std::vector<DownloadInfo> list_downloads(AppState& app) {
  std::vector<DownloadInfo> copies;
  for (const Path& file : platform::list_folder(app.downloads_folder())) {
    if (auto copy = describe_copy(file)) copies.push_back(std::move(*copy));
  }
  return copies;
}

void reveal_download(AppState& app, const std::string& episode_id) {
  const auto copies = copies_of(app, episode_id);
  if (copies.empty()) throw Error("没有找到下载的文件");
  app.desktop.reveal(copies.front());
}

void delete_download(AppState& app, const std::string& episode_id) {
  for (const Path& copy : copies_of(app, episode_id)) platform::remove_path(copy);
}

void clear_downloads(AppState& app) {
  for (const Path& entry : platform::list_folder(app.downloads_folder())) {
    if (!platform::is_folder(entry)) platform::remove_path(entry);
  }
}

Path obtain_episode_audio(AppState& app, DownloadTool& tool, const Episode& episode, const WorkFolder& folder,
                          const AudioRequest& request) {
  const auto copies = copies_of(app, episode.id);
  return copies.empty() ? download_episode_audio(app, tool, episode, folder, request) : copies.front();
}

}  // namespace vorlane::media
