#include "app/application.h"

#include <cstdio>

#include "app/commands.h"
#include "app/services.h"
#include "base/attempt.h"
#include "core/settings.h"
#include "library/listening.h"

namespace vorlane::app {

Application::Application(const Setup& setup)
    : services_(std::make_unique<Services>(setup)), commands_(services_->state.tasks) {
  platform::ignore_broken_pipes();
  apply_stored_settings(state());
  add_commands(commands_, *services_);
  state().tasks.start([this, trial = setup.bundle_trial] { services_->bundles.ota_commit_and_switch(trial); });
}

Application::~Application() {
  leaving_.reset();
  state().jobs.cancel_all();
  state().tasks.stop();
}

void Application::prepare_to_leave() {
  // A warm agent can hold a whole transcript in a temporary file.
  services_->assistant.warm_agents.close_agents_idle_for(0s);
  // A page that went with the window, as at a logout or a Ctrl+C, did not save where its episode stands.
  attempt([&] { library::store_noted_progress(state()); });
  // Else the library stays in the write-ahead log, and a copy of the database file alone holds little of it.
  leaving_.emplace(state().db.lock());
  attempt([&] { (*leaving_)->checkpoint(); });
}

AppState& Application::state() {
  return services_->state;
}

uint16_t Application::page_port() const {
  return services_->page_server.port();
}

std::string Application::page_origin() const {
  return services_->page_server.origin();
}

std::string Application::file_address_prefix() const {
  return services_->page_server.file_address_prefix();
}

int report_failed_start(const std::exception& failure) {
  const bool is_plain = dynamic_cast<const CannotStart*>(&failure) != nullptr;
  const char* const prefix = is_plain ? "Vorlane" : "Failed to setup app: error encountered during setup hook";
  std::fprintf(stderr, "%s: %s\n", prefix, failure.what());
  return EXIT_FAILURE;
}

}  // namespace vorlane::app
