#pragma once

#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "speech/models/catalog.h"

namespace vorlane::speech {

/// A file of another program that our engines can use where it lies.
struct FoundModel {
  Path file;
  ModelFamily family;
  uint64_t bytes = 0;
  std::string app;
};

/// Qwen3-ASR, which another program keeps in a format that our engine cannot read.
struct ModelElsewhere {
  std::string app;
  std::string format;

  bool operator==(const ModelElsewhere&) const = default;
};

void to_json(OrderedJson& json, const ModelElsewhere& model);

struct ModelScan {
  std::vector<FoundModel> usable;
  std::vector<ModelElsewhere> elsewhere;
};

/// Looks through the model folders of other programs, and changes nothing in them.
ModelScan scan_for_models(const platform::Environment& environment);

}  // namespace vorlane::speech
