#include "shell/glib.h"

namespace vorlane::shell {

void post_to_window(std::function<void()> action) {
  using Action = std::function<void()>;
  const auto run = [](void* posted) -> gboolean {
    (*static_cast<Action*>(posted))();
    return G_SOURCE_REMOVE;
  };
  g_idle_add_full(G_PRIORITY_DEFAULT, run, new Action(std::move(action)),
                  [](void* posted) { delete static_cast<Action*>(posted); });
}

}  // namespace vorlane::shell
