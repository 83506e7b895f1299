#include "media/download_tool.h"

#include "base/pattern.h"
#include "base/text.h"
#include "platform/search_path.h"

namespace vorlane::media {
namespace {

using Arguments = std::vector<std::string>;

/// YouTube guards its addresses with scripts. Of the runtimes it is told of, the tool picks one that is new enough.
Arguments script_runtime_options(const platform::Environment& environment) {
  const auto folders = platform::extended_search_path(environment);
  Arguments options;
  for (const char* runtime : {"deno", "node", "bun"}) {
    if (const auto program = platform::find_program(runtime, folders)) {
      options.insert(options.end(), {"--js-runtimes", fmt::format("{}:{}", runtime, program->native())});
    }
  }
  return options;
}

void use_proxy(platform::Command& command, const std::string& proxy) {
  // Every user of the machine can read a command line, so a proxy with a password goes by the environment.
  if (contains(proxy, "@")) {
    command.environment = command.environment.with("http_proxy", proxy).with("https_proxy", proxy);
  } else if (!proxy.empty()) {
    command.arguments.insert(command.arguments.end(), {"--proxy", proxy});
  }
}

bool met_bot_check(const platform::ProcessResult& result) {
  return !result.succeeded() && contains(tool_complaint(result), "not a bot");
}

void throw_if_login_unreadable(const platform::ProcessResult& result) {
  static const Pattern missing(R"((?i)could not find \w+ cookies database)");
  static const Pattern forbidden("(?i)could not copy .*cookie database|(permission denied|not permitted).*cookies");
  if (result.succeeded()) return;
  if (missing.found_in(result.errors)) throw Error("没有找到这个浏览器的数据，换一个浏览器试试");
  if (forbidden.found_in(result.errors)) {
    throw Error(
        "没有权限读取这个浏览器的数据（Safari 需要在 系统设置 › 隐私与安全性 › 完全磁盘访问权限 里允许 Vorlane）");
  }
}

}  // namespace

platform::ProcessResult DownloadTool::run_past_bot_check(const ToolRun& run) {
  auto result = execute(run);
  if (!met_bot_check(result)) return result;
  const auto browser = find_browser(app_.cookie_browser.get());
  if (!browser) throw Error("YouTube 要求验证「不是机器人」。选一个已登录 YouTube 的浏览器，Vorlane 借用它的登录再试");
  return run_with_login(run, *browser);
}

platform::ProcessResult DownloadTool::run_with_login(ToolRun run, const Browser& browser) {
  run.options.insert(run.options.end(), {"--cookies-from-browser", std::string(browser.id)});
  auto result = execute(run);
  throw_if_login_unreadable(result);
  if (met_bot_check(result)) {
    throw Error("YouTube 仍然要求验证。请先在 {} 里打开 youtube.com 完成验证，再试一次", browser.name);
  }
  return result;
}

platform::ProcessResult DownloadTool::execute(const ToolRun& run) {
  const std::string proxy = app_.network.effective_proxy();
  const auto held = installation_.hold();
  const auto run_with = [&](Arguments runtime_options) {
    platform::Command command{installation_.program(), std::move(runtime_options), app_.environment,
                              run.working_folder};
    Arguments& arguments = command.arguments;
    arguments.insert(arguments.end(), {"--ignore-config", "--no-update"});
    use_proxy(command, proxy);
    arguments.insert(arguments.end(), run.options.begin(), run.options.end());
    arguments.insert(arguments.end(), {"--", run.address});
    return run_tool_process(app_, std::move(command), run.process);
  };
  auto result = run_with(script_runtime_options(app_.environment));
  // Builds from before November 2025 refuse the option.
  return contains(result.errors, "no such option: --js-runtimes") ? run_with({}) : result;
}

}  // namespace vorlane::media
