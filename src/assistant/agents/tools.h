#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/agents/kinds.h"
#include "assistant/time_limits.h"
#include "core/app_state.h"
#include "manifest/configuration.h"
#include "platform/child_process.h"
#include "platform/private_files.h"

namespace vorlane::assistant {

struct InstalledAgent {
  AgentKind kind;
  Path path;
};

/// Where the agent tools are found, and the surroundings that they run in.
struct AgentTools {
  std::optional<InstalledAgent> find_agent_cli(AgentKind kind) const;
  /// Throws for an id of no kind, and for a tool that is not installed.
  InstalledAgent require_agent(std::string_view id) const;

  /// Agents obey the files that they find here, so no other user can write to it.
  Path agent_work_dir() const;
  platform::Command agent_command(const InstalledAgent& agent, std::vector<std::string> arguments) const;
  /// For a text that is too long and too private for a command line.
  std::unique_ptr<platform::PrivateFile> hand_over(std::string_view text) const;

  AppState& app;
  const TimeLimits& limits;
  /// Replaces the extended search path.
  const std::optional<std::vector<Path>> folders;
  /// Holds the work folder and the files handed over.
  const platform::PrivateTemporaryFolder temporary_folder{app.environment, manifest::package_name};

 private:
  Path private_folder() const;
};

}  // namespace vorlane::assistant
