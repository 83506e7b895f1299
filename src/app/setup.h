#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assistant/time_limits.h"
#include "core/desktop.h"
#include "manifest/addresses.h"
#include "manifest/configuration.h"
#include "media/tool_limits.h"
#include "net/network_options.h"
#include "platform/credential_store.h"
#include "platform/this_process.h"

namespace vorlane::app {

/// The application's seams. The product leaves all that have a default as they are.
struct Setup {
  platform::Launch launch;
  Desktop& desktop;
  platform::CredentialStore& credentials;

  net::NetworkOptions network;
  media::ToolLimits download_tool_limits;
  manifest::PortRange page_ports = manifest::page_ports;
  /// How long a new page bundle has to report that it started.
  Duration bundle_trial = 15s;
  /// How long a refresh of all shows waits for each.
  Duration refresh_limit = 30s;
  std::string update_key{manifest::update_public_key};
  /// Whether anyone answers at the maker's addresses, such as the stand-in of a test.
  bool maker_services = manifest::has_maker_services;
  /// Where agent tools are looked for, when not on the extended search path.
  std::optional<std::vector<Path>> agent_folders;
  assistant::TimeLimits assistant_limits;
};

}  // namespace vorlane::app
