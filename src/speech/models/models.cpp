#include "speech/models/models.h"

#include <algorithm>

#include "base/json.h"
#include "core/stored_texts.h"

namespace vorlane::speech {
namespace {

/// The settings row with the paths of other programs' files that are out of use.
constexpr std::string_view dismissed_row = "asr-dismissed";

Json::array_t dismissed_files(Database& db) {
  return elements_at(get_json_setting(db, dismissed_row).value_or(Json()));
}

AsrModelInfo describe(const AsrModel& model, const Path& models_folder) {
  const Path file = models_folder / model.file;
  return {
      .id = std::string(model.id),
      .name = std::string(model.name),
      .family = model.family,
      .size_mb = model.size_mb,
      .note = std::string(model.note),
      .file = platform::is_file(file) ? std::optional(file) : std::nullopt,
  };
}

AsrModelInfo describe(const FoundModel& model) {
  constexpr uint64_t megabyte = 1 << 20;
  return {
      .id = "file:" + model.file.native(),
      .name = model.file.stem(),
      .family = model.family,
      .size_mb = (model.bytes + megabyte / 2) / megabyte,
      .file = model.file,
      .from = model.app,
  };
}

AsrModelInfo pick(const std::vector<AsrModelInfo>& models, const std::string& id) {
  const auto model = std::ranges::find(models, id, &AsrModelInfo::id);
  if (model == models.end()) throw unknown_model_error();
  return *model;
}

}  // namespace

void to_json(OrderedJson& json, const AsrModelInfo& model) {
  json = {
      {"id", model.id},
      {"name", model.name},
      {"sizeMb", model.size_mb},
      {"note", model.note},
      {"installed", model.file.has_value()},
      {"from", model.from},
  };
}

std::vector<AsrModelInfo> Models::asr_models() {
  const std::lock_guard turn(scanning_);
  if (scan_is_due_.exchange(false)) scan_.set(scan_for_models(app_.environment));
  return list();
}

AsrModelInfo Models::require(const std::string& id) {
  return pick(asr_models(), id);
}

void Models::rescan_models() {
  put_setting(*app_.db.lock(), dismissed_row, "[]");
  scan_is_due_ = true;
}

void Models::delete_model(const std::string& id) {
  const AsrModelInfo model = pick(list(), id);
  if (!model.file) return;
  if (!model.from) return platform::remove_path(*model.file);

  const auto db = app_.db.lock();
  Json dismissed = dismissed_files(*db);
  dismissed.push_back(model.file->native());
  put_setting(*db, dismissed_row, json_text(dismissed));
}

std::vector<AsrModelInfo> Models::list() const {
  std::vector<AsrModelInfo> models;
  for (const AsrModel& model : built_in_models) models.push_back(describe(model, app_.models_folder()));

  const auto dismissed = dismissed_files(*app_.db.lock());
  for (const FoundModel& found : scan_.get().usable) {
    if (std::ranges::count(dismissed, Json(found.file.native())) > 0 || !platform::is_file(found.file)) continue;
    const auto* const twin = std::ranges::find(built_in_models, found.file.filename().native(), &AsrModel::file);
    if (twin == std::end(built_in_models)) {
      models.push_back(describe(found));
    } else if (AsrModelInfo& built_in = models[twin - built_in_models]; !built_in.file) {
      // The very file that we would download.
      built_in.file = found.file;
      built_in.from = found.app;
    }
  }
  return models;
}

}  // namespace vorlane::speech
