#include "media/storage.h"

#include "base/json.h"
#include "core/schema.h"

namespace vorlane::media {
namespace {

uint64_t database_size(const Path& data_dir) {
  uint64_t size = 0;
  for (const char* companion : {"", "-wal", "-shm"}) size += platform::total_size(database_file(data_dir) += companion);
  return size;
}

Path folder_of_kind(const AppState& app, std::string_view kind) {
  if (kind == "downloads") return app.downloads_folder();
  if (kind == "models") return app.models_folder();
  return app.data_dir;
}

}  // namespace

void to_json(OrderedJson& json, const StorageInfo& info) {
  json = {{"downloads", info.downloads}, {"models", info.models}, {"library", info.library}, {"temp", info.temp}};
}

StorageInfo storage_info(AppState& app) {
  return {
      .downloads = platform::total_size(app.downloads_folder()),
      .models = platform::total_size(app.models_folder()),
      .library = database_size(app.data_dir),
      .temp = platform::total_size(app.work_folder()),
  };
}

void open_data_folder(AppState& app, const std::string& kind) {
  const Path folder = folder_of_kind(app, kind);
  platform::create_folders(folder);
  app.desktop.open(folder);
}

}  // namespace vorlane::media
