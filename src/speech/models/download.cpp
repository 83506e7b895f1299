#include "speech/models/download.h"

#include <algorithm>

#include "base/json.h"
#include "manifest/addresses.h"
#include "media/file_download.h"
#include "media/progress.h"
#include "media/work_folder.h"
#include "speech/models/catalog.h"

namespace vorlane::speech {
namespace {

void download_from(AppState& app, std::string_view host, const AsrModel& model, const CancelFlag& cancel) {
  uint64_t received = 0;
  std::optional<uint64_t> total;
  const auto report = [&] {
    app.desktop.emit("model-download",
                     json_text(OrderedJson{{"id", model.id}, {"received", received}, {"total", total}}));
  };
  auto report_now_and_then = media::throttled(report);

  // What a crash leaves in a work folder can be cleared; in "models" it would stay unseen.
  const media::WorkFolder folder(app);
  media::FileDownload download{
      .address = fmt::format("{}/{}/resolve/main/{}", host, model.repository, model.file),
      .target = folder.path() / model.file,
      .cancel = cancel,
  };
  download.on_progress = [&](uint64_t now_received, std::optional<uint64_t> announced) {
    received = now_received;
    total = announced;
    report_now_and_then();
  };
  if (!model.sha256.empty()) {
    download.sha256 = model.sha256;
  } else {
    download.check_start = [&](std::string_view start) {
      if (family_by_start(start) != model.family) throw Error("下载失败（收到的不是模型文件）");
      // Without an announced length, an answer that breaks off looks like one that ends.
      if (!total && (received >> 20) < model.size_mb) throw Error("下载不完整");
    };
  }
  media::download_file(app.network, download);

  platform::create_folders(app.models_folder());
  platform::move_file(download.target, app.models_folder() / model.file);
  report();
}

}  // namespace

void download_model(AppState& app, const std::string& id, bool mirror_first) {
  const auto* const model = std::ranges::find(built_in_models, id, &AsrModel::id);
  if (model == std::end(built_in_models)) throw unknown_model_error();
  const auto job = app.jobs.register_unless_running("model:" + id);
  if (!job) throw Error("这个模型正在下载");
  if (platform::is_file(app.models_folder() / model->file)) return;

  try {
    download_from(app, mirror_first ? manifest::model_mirror : manifest::model_host, *model, job->cancel_flag());
  } catch (const Error&) {
    job->cancel_flag().throw_if_set();
    download_from(app, mirror_first ? manifest::model_host : manifest::model_mirror, *model, job->cancel_flag());
  }
}

}  // namespace vorlane::speech
