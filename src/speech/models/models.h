#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "speech/models/scan.h"

namespace vorlane::speech {

/// A model that the user can choose: a built-in one, or "file:" and the path of another program's.
struct AsrModelInfo {
  std::string id;
  std::string name;
  ModelFamily family;
  uint64_t size_mb = 0;
  std::string note;
  /// None until it is installed.
  std::optional<Path> file;
  /// The other program whose file it is.
  std::optional<std::string> from;
};

void to_json(OrderedJson& json, const AsrModelInfo& model);

/// The recognition models on this machine: our own in "models", and those of other programs.
class Models {
 public:
  explicit Models(AppState& app) : app_(app) {}

  /// Scans first, when that is due.
  std::vector<AsrModelInfo> asr_models();
  AsrModelInfo require(const std::string& id);

  // These three run on the window's thread, and never wait for a scan.
  std::vector<ModelElsewhere> asr_elsewhere() const { return scan_.get().elsewhere; }
  /// Also brings back the models that were taken out of use.
  void rescan_models();
  /// Another program's file is only taken out of use.
  void delete_model(const std::string& id);

 private:
  /// By the last scan.
  std::vector<AsrModelInfo> list() const;

  AppState& app_;
  std::mutex scanning_;
  std::atomic<bool> scan_is_due_ = true;
  Guarded<ModelScan> scan_;
};

}  // namespace vorlane::speech
