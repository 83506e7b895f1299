#pragma once

#include <future>
#include <memory>

#include "app/application.h"
#include "base/guarded.h"
#include "harness/memory_credentials.h"
#include "support/checks.h"
#include "support/recording_desktop.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

namespace vorlane::test {

/// The whole application without its window, in a fresh home, with `outside` playing every other machine.
/// It starts at its first use, so a test can change `setup` or plant files before.
class AppTest : public testing::Test {
 protected:
  AppTest();

  app::Application& application();
  AppState& state() { return application().state(); }
  Path data_dir() const;
  /// The next use starts it again, on the same data.
  void quit() { application_.reset(); }

  /// The command's answer. A rejection is thrown as `Error`.
  Json call(const std::string& command, Json arguments = Json::object());
  /// The rejection's text, or "(no error)".
  std::string rejection(const std::string& command, Json arguments = Json::object());
  /// For a call that is to overlap with others.
  std::future<Json> start_call(const std::string& command, Json arguments = Json::object());

  TempFolder home;
  StandIn outside;
  RecordingDesktop desktop;
  harness::MemoryCredentials credentials;
  app::Setup setup;

 private:
  /// Kept so that no task frees a rejection: ThreadSanitizer cannot see libstdc++ count its references.
  Guarded<std::vector<std::shared_ptr<std::promise<Json>>>> promises_;
  std::unique_ptr<app::Application> application_;
};

}  // namespace vorlane::test
