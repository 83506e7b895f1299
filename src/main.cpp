#include "app/application.h"
#include "platform/secret_service.h"
#include "shell/failed_start.h"
#include "shell/window.h"
#include "speech/worker/worker.h"

using namespace vorlane;

int main(int argument_count, char** arguments) {
  const auto launch = platform::Launch::of_this_process(argument_count, arguments);
  speech::become_worker_if_asked(launch);
  try {
    shell::Window window({.launch = launch});
    platform::SecretService keyring{std::string(manifest::identifier)};
    app::Application application({.launch = launch, .desktop = window, .credentials = keyring});
    window.run(application);
  } catch (const std::exception& failure) {
    const int code = app::report_failed_start(failure);
    // The listener, who started it from a menu, never sees standard error.
    shell::show_failed_start(failure.what());
    platform::exit_now(code);
  }
}
