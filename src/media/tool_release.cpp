#include "media/tool_release.h"

#include "base/pattern.h"
#include "base/text.h"
#include "manifest/addresses.h"
#include "media/file_download.h"
#include "media/tool_process.h"
#include "net/retrying_get.h"

namespace vorlane::media {
namespace {

/// The build that brings its own Python.
constexpr std::string_view program_asset = "yt-dlp_linux";
constexpr Duration trial_limit = 60s;

std::string asset_address(std::string_view name) {
  return fmt::format("{}/{}", manifest::download_tool_release, name);
}

}  // namespace

std::string latest_tool_digest(AppState& app, const CancelFlag& cancel) {
  static const Pattern entry(R"(^([0-9A-Fa-f]{64}) [ *](\S+)$)");
  const std::string list = net::http_get_text(app.network, asset_address("SHA2-256SUMS"), cancel);
  for (const auto line : split_lines(list)) {
    const auto match = entry.find(line);
    if (match && (*match)[2] == program_asset) return to_ascii_lower((*match)[1]);
  }
  throw Error("校验清单里没有 {}", program_asset);
}

Path download_tool_release(AppState& app, const std::string& digest, const WorkFolder& folder, const CancelFlag& cancel,
                           const ShareHandler& on_progress) {
  const FileDownload download{
      .address = asset_address(program_asset),
      .target = folder.path() / program_asset,
      .cancel = cancel,
      .on_progress = [&](uint64_t received, auto total) { on_progress(share_of(received, total)); },
      .sha256 = digest,
  };
  try {
    download_file(app.network, download);
  } catch (const WrongDigest&) {
    throw Error("yt-dlp 校验失败（{}）", manifest::download_tool_release);
  }
  platform::make_executable(download.target);
  const auto trial = run_tool_process(app, {download.target, {"--version"}, app.environment},
                                      {.time_limit = trial_limit, .cancel = cancel});
  if (!trial.succeeded()) throw cannot_start_tool_error();
  return download.target;
}

}  // namespace vorlane::media
