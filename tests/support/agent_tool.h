#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "support/temp_folder.h"

namespace vorlane::test {

/// A scripted agent tool in the folder "tools" of a home. tests/e2e/support/agentTool.ts describes the script.
class AgentTool {
 public:
  AgentTool(const TempFolder& home, const std::string& name, std::string_view script = "{}");

  /// Lets the steps that wait for this name go on.
  void signal(const std::string& name) const;

  /// One kind of entry of its log, over all its processes: "started", "received" or "helper".
  std::vector<Json> log(const std::string& kind) const;
  /// The messages that it received with this method.
  std::vector<Json> received(const std::string& method) const;
  /// Of every process that it started, in their order.
  std::vector<int> process_ids() const;
  /// How many of its processes exist, zombies included.
  size_t processes() const;

 private:
  std::vector<Json> entries() const;

  const TempFolder& home_;
  std::string path_;
};

}  // namespace vorlane::test
