#include "shell/window.h"

#include <cstdio>

#include "app/command_binder.h"
#include "shell/bridge.h"
#include "shell/display_loss.h"
#include "shell/frame.h"
#include "shell/glib.h"
#include "shell/leave_signals.h"
#include "shell/opener.h"
#include "shell/page_recovery.h"
#include "shell/web_view.h"

namespace vorlane::shell {
namespace {

void start_toolkit() {
  g_set_prgname(std::string(manifest::package_name).c_str());
  g_set_application_name(std::string(manifest::product_name).c_str());
  if (gtk_init_check(nullptr, nullptr) == 0) {
    throw CannotStart("there is no display to open the window on; start it from a desktop session");
  }
}

}  // namespace

struct Window::Parts {
  explicit Parts(WindowOptions given)
      : options(std::move(given)),
        view(create_web_view(options)),
        bridge(view),
        frame(view, bridge, texts),
        recovery(view, texts) {}

  WindowOptions options;
  WindowTexts texts;
  WebKitWebView* view;
  Bridge bridge;
  Frame frame;
  PageRecovery recovery;
  bool restarts = false;
};

Window::Window(WindowOptions options) {
  start_toolkit();
  parts_ = std::make_unique<Parts>(std::move(options));
}

Window::~Window() = default;

void Window::run(app::Application& application) {
  app::CommandTable window_commands(application.state().tasks);
  app::CommandBinder commands{window_commands, parts_->bridge, parts_->frame};
  commands.sync("plugin:event|listen", &Bridge::listen, "event", "handler");
  commands.sync("plugin:event|unlisten", &Bridge::unlisten, "eventId");
  commands.sync("plugin:window|set_fullscreen", &Frame::set_fullscreen, "value");
  commands.sync("plugin:window|start_dragging", &Frame::start_dragging);

  parts_->bridge.admit(application, window_commands);
  show_origin(parts_->view, application.page_origin());
  // A logout or a Ctrl+C lets the page save, as a close does.
  leave_on_signals([this] { parts_->frame.close(); });
  // Without a display neither the page nor the window can be reached any more.
  leave_on_display_loss([&application] {
    application.prepare_to_leave();
    platform::exit_now(EXIT_FAILURE);
  });
  parts_->frame.run_until_closed();

  application.prepare_to_leave();
  if (!parts_->restarts) platform::exit_now(EXIT_SUCCESS);
  try {
    platform::relaunch(parts_->options.launch);
  } catch (const Error& failure) {
    std::fprintf(stderr, "Vorlane: could not restart: %s\n", failure.what());
    platform::exit_now(EXIT_FAILURE);
  }
}

void Window::emit(const std::string& event, std::string payload) {
  parts_->bridge.emit(event, std::move(payload));
}

void Window::open(const std::string& target) {
  post_to_window([target] { open_with_system(target); });
}

void Window::reveal(const Path& file) {
  post_to_window([file] { reveal_in_file_manager(file); });
}

void Window::reload_page() {
  post_to_window([this] { webkit_web_view_reload(parts_->view); });
}

void Window::restart() {
  post_to_window([this] {
    parts_->restarts = true;
    parts_->frame.close();
  });
}

void Window::set_menu_labels(const std::vector<std::string>& labels) {
  post_to_window([this, labels] {
    parts_->texts.replace(labels);
    parts_->frame.relabel();
  });
}

}  // namespace vorlane::shell
