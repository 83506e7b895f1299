#pragma once

#include <mutex>
#include <string>

#include "core/app_state.h"

namespace vorlane::assistant {

/// The id by which the OpenCode relay tells its clients apart. It is made once and kept in the credential store.
class OpenCodeSession {
 public:
  explicit OpenCodeSession(AppState& app) : app_(app) {}

  const std::string& opencode_session_id();

 private:
  AppState& app_;
  std::once_flag loaded_;
  std::string id_;
};

}  // namespace vorlane::assistant
