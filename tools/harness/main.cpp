// The application with its seams exposed, for tests, benchmarks and debugging. The README describes its interface.

#include "app/application.h"
#include "harness/line_calls.h"
#include "harness/line_output.h"
#include "harness/memory_credentials.h"
#include "harness/options.h"
#include "harness/reporting_desktop.h"
#include "manifest/addresses.h"
#include "shell/leave_signals.h"
#include "shell/window.h"
#include "speech/worker/worker.h"

using namespace vorlane;

namespace {

[[noreturn]] void leave(app::Application& application) {
  application.prepare_to_leave();
  platform::exit_now(EXIT_SUCCESS);
}

void run(const platform::Launch& launch, const harness::Options& options) {
  std::unique_ptr<shell::Window> window;
  if (options.window) {
    window = std::make_unique<shell::Window>(shell::WindowOptions{
        .launch = launch,
        .control = shell::WindowOptions::Control::web_driver,
        .proxy = options.outside ? std::optional(options.outside->origin()) : std::nullopt,
    });
  }
  harness::ReportingDesktop desktop(window.get());
  harness::MemoryCredentials credentials;
  app::Application application({
      .launch = launch,
      .desktop = desktop,
      .credentials = credentials,
      .network = {.outside = options.outside},
      .update_key = options.update_key.value_or(std::string(manifest::update_public_key)),
      // The outside server plays every host, the maker's among them.
      .maker_services = manifest::has_maker_services || options.outside.has_value(),
      .agent_folders = options.tool_folders,
  });

  harness::print_line(fmt::format(R"({{"ready":{{"port":{}}}}})", application.page_port()));
  if (window) window->run(application);
  shell::leave_on_signals_without_window([&application] { leave(application); });
  harness::answer_line_calls(application.commands());
  leave(application);
}

}  // namespace

int main(int argument_count, char** arguments) {
  const auto launch = platform::Launch::of_this_process(argument_count, arguments);
  speech::become_worker_if_asked(launch);
  try {
    run(launch, harness::Options::parse(launch.arguments));
  } catch (const std::exception& failure) {
    platform::exit_now(app::report_failed_start(failure));
  }
}
