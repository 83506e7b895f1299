#include "assistant/agents/tools.h"

#include "platform/search_path.h"

namespace vorlane::assistant {
namespace {

/// No tool that was handed a file lives this long.
constexpr Duration abandoned_after = 2h;

}  // namespace

Path AgentTools::private_folder() const {
  if (auto folder = temporary_folder.path()) return *folder;
  throw Error("本机 AI 的临时文件夹可以被其他用户改动，为了安全没有启动");
}

std::optional<InstalledAgent> AgentTools::find_agent_cli(AgentKind kind) const {
  const auto searched = folders ? *folders : platform::extended_search_path(app.environment);
  if (auto path = platform::find_program(describe(kind).base_name, searched)) return InstalledAgent{kind, *path};
  return std::nullopt;
}

InstalledAgent AgentTools::require_agent(std::string_view id) const {
  if (auto agent = find_agent_cli(require_agent_kind(id))) return *agent;
  throw Error("没有找到");
}

Path AgentTools::agent_work_dir() const {
  Path folder = private_folder() / "vorlane-agent";
  platform::create_private_folder(folder);
  return folder;
}

platform::Command AgentTools::agent_command(const InstalledAgent& agent, std::vector<std::string> arguments) const {
  auto environment = app.environment.with("PATH", platform::search_path_value(app.environment));
  if (const std::string proxy = app.network.effective_proxy(); !proxy.empty()) {
    environment = environment.with("HTTPS_PROXY", proxy).with("HTTP_PROXY", proxy);
  }
  return {
      .program = agent.path,
      .arguments = std::move(arguments),
      .environment = std::move(environment),
      .working_folder = agent_work_dir(),
  };
}

std::unique_ptr<platform::PrivateFile> AgentTools::hand_over(std::string_view text) const {
  const Path folder = private_folder();
  platform::remove_files_older_than(folder, abandoned_after);
  return std::make_unique<platform::PrivateFile>(folder, text);
}

}  // namespace vorlane::assistant
