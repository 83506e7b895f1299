#pragma once

#include <map>
#include <memory>

#include "base/json_fwd.h"
#include "delivery/publisher.h"
#include "delivery/release.h"

namespace vorlane::delivery {

using UpdateId = uint32_t;

/// The page's handle on a newer release.
struct UpdateInfo {
  UpdateId id = 0;
  std::string version;
  std::string notes;
};

void to_json(OrderedJson& json, const UpdateInfo& info);

/// Replaces the program's own file with a newer, signed one, step by step as the page asks.
class Updater {
 public:
  Updater(Desktop& desktop, const Publisher& publisher, Path program)
      : desktop_(desktop), publisher_(publisher), program_(std::move(program)) {}

  /// Believes the first endpoint that gives a usable answer within the time limit, which each has anew.
  std::optional<UpdateInfo> check(std::optional<uint32_t> timeout_milliseconds);
  /// Keeps the executable in memory, once it is verified.
  void download(UpdateId id, const std::string& progress_channel);
  /// Leaves either the new program or the old one, whole. The new one runs from the next start.
  void install(UpdateId id);
  void download_and_install(UpdateId id, const std::string& progress_channel);
  void close(UpdateId id);

 private:
  struct Update {
    const Release release;
    Guarded<std::optional<std::string>> executable;
  };
  struct OpenUpdates {
    UpdateId last_id = 0;
    /// Shared, so that closing one does not pull it from under its download.
    std::map<UpdateId, std::shared_ptr<Update>> by_id;
  };

  std::shared_ptr<Update> require_update(UpdateId id);

  Desktop& desktop_;
  const Publisher& publisher_;
  const Path program_;
  Guarded<OpenUpdates> updates_;
};

}  // namespace vorlane::delivery
