#include "shell/leave_signals.h"

#include <glib-unix.h>

#include <csignal>
#include <thread>

namespace vorlane::shell {

void leave_on_signals(const std::function<void()>& leave) {
  using Action = std::function<void()>;
  const auto run = [](void* action) -> gboolean {
    (*static_cast<Action*>(action))();
    return G_SOURCE_CONTINUE;
  };
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    g_unix_signal_add_full(G_PRIORITY_DEFAULT, number, run, new Action(leave),
                           [](void* action) { delete static_cast<Action*>(action); });
  }
}

void leave_on_signals_without_window(const std::function<void()>& leave) {
  leave_on_signals(leave);
  // Nothing else uses the default context without a window. The thread ends with the process.
  std::thread([] {
    for (;;) g_main_context_iteration(nullptr, TRUE);
  }).detach();
}

}  // namespace vorlane::shell
