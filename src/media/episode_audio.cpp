#include "media/episode_audio.h"

#include "base/pattern.h"
#include "base/text.h"
#include "media/audio_files.h"
#include "media/file_download.h"
#include "media/video_id.h"

namespace vorlane::media {
namespace {

constexpr const char* audio_stem = "audio";

/// The tool writes "NA" for what it does not know, and an estimate as a decimal number.
constexpr const char* progress_template =
    "download:P %(progress.downloaded_bytes)s %(progress.total_bytes,progress.total_bytes_estimate)s";

void report_progress_line(const std::string& line, const ShareHandler& on_progress) {
  static const Pattern progress(R"(^P (\d+) (\d*))");
  const auto match = progress.find(line);
  if (!match || !on_progress) return;
  on_progress(share_of(parse_number<uint64_t>((*match)[1]).value_or(0), parse_number<uint64_t>((*match)[2])));
}

Path download_video_audio(DownloadTool& tool, const std::string& video_id, const Path& folder,
                          const AudioRequest& request) {
  const ToolRun run{
      // Nothing here needs ffmpeg. The output name is relative, since the tool would expand a "%" or "$" in a folder's.
      .options = {"--no-playlist", "--format", "bestaudio[ext=m4a]/bestaudio/best[ext=mp4][protocol^=http]",  //
                  "--fixup", "never", "--abort-on-unavailable-fragments", "--no-mtime",                       //
                  "-o", fmt::format("{}.%(ext)s", audio_stem),                                                //
                  "--newline", "--progress", "--progress-template", progress_template},
      .address = watch_address(video_id),
      .working_folder = folder,
      .process = {.cancel = request.cancel,
                  .on_output_line = [&](const std::string& line) { report_progress_line(line, request.on_progress); }},
  };
  tool.ensure_installed(request.cancel, request.on_tool_progress);
  const auto result = tool.run_past_bot_check(run);
  if (!result.succeeded()) throw Error("下载 YouTube 音频失败：{}", tool_complaint(result));

  const auto files = audio_files_named(folder, audio_stem);
  if (files.empty() || platform::total_size(files.front()) == 0) throw Error("没有找到下载的音频");
  return files.front();
}

/// Hotel networks and hosts that have lost a file answer with a page and status 200. No audio format begins like one.
void refuse_web_page(std::string_view start) {
  if (trim(start).starts_with('<')) throw Error("下载失败（收到的是网页，不是音频）");
}

Path download_address_audio(AppState& app, const std::string& address, const Path& folder,
                            const AudioRequest& request) {
  const Path unnamed = folder / audio_stem;
  const auto report = [&](uint64_t received, std::optional<uint64_t> total) {
    if (request.on_progress) request.on_progress(share_of(received, total));
  };
  const DownloadedFile downloaded = download_file(app.network, {
                                                                   .address = address,
                                                                   .target = unnamed,
                                                                   .cancel = request.cancel,
                                                                   .on_progress = report,
                                                                   .check_start = refuse_web_page,
                                                               });
  Path file = Path(unnamed) += audio_extension(address, downloaded.content_type);
  platform::rename_path(unnamed, file);
  return file;
}

}  // namespace

Path download_episode_audio(AppState& app, DownloadTool& tool, const Episode& episode, const WorkFolder& folder,
                            const AudioRequest& request) {
  if (const std::string video_id = episode.video_id.value_or(""); !video_id.empty()) {
    return download_video_audio(tool, video_id, folder.path(), request);
  }
  if (const std::string address = episode.audio_url.value_or(""); !address.empty()) {
    return download_address_audio(app, address, folder.path(), request);
  }
  throw Error("这集没有音频地址");
}

}  // namespace vorlane::media
