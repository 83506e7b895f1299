#include "assistant/agents/discovery.h"

#include "assistant/agents/acp.h"
#include "base/attempt.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/folders.h"
#include "platform/run_process.h"

namespace vorlane::assistant {
namespace {

constexpr size_t version_characters = 60;

/// The output and then the errors, whatever the exit code. Empty unless the tool ran to its end.
std::string run_cli_with_timeout(const AgentTools& tools, const InstalledAgent& agent,
                                 const std::vector<std::string>& arguments, Duration time_limit) {
  const platform::RunOptions options{.time_limit = time_limit, .cancel = tools.app.tasks.stopping()};
  const auto result = attempt([&] { return platform::run_process(tools.agent_command(agent, arguments), options); });
  return result && !result->timed_out ? result->output + result->errors : "";
}

std::string read_version(const AgentTools& tools, const InstalledAgent& agent) {
  const std::string output = run_cli_with_timeout(tools, agent, {"--version"}, tools.limits.version);
  const auto first_line = std::string_view(output).substr(0, output.find('\n'));
  return std::string(first_characters(trim(first_line), version_characters));
}

Login claude_login(const AgentTools& tools, const InstalledAgent& agent) {
  const std::string output =
      run_cli_with_timeout(tools, agent, {"auth", "status", "--json"}, tools.limits.login_status);
  auto status = try_parse_json(trim(output));
  // Log lines can come first.
  if (!status && contains(output, "{")) status = try_parse_json(output.substr(output.find('{')));
  if (!status) return Login::unknown;
  return boolean_at(*status, "loggedIn") == true ? Login::ready : Login::needs_login;
}

Login probe_agent_login(const AgentTools& tools, const InstalledAgent& agent) {
  const platform::Environment& environment = tools.app.environment;
  const Path home = platform::home_folder(environment).value_or("/");
  switch (agent.kind) {
    case AgentKind::claude:
      return claude_login(tools, agent);
    case AgentKind::codex: {
      const Path folder = environment.get("CODEX_HOME").value_or(home / ".codex");
      return platform::is_file(folder / "auth.json") ? Login::ready : Login::needs_login;
    }
    case AgentKind::gemini: {
      const bool ready = environment.get("GEMINI_API_KEY") || platform::is_file(home / ".gemini/oauth_creds.json");
      return ready ? Login::ready : Login::unknown;
    }
    case AgentKind::kimi: {
      const Path credentials = home / ".kimi/credentials";
      return platform::is_file(credentials) || platform::is_folder(credentials) ? Login::ready : Login::unknown;
    }
    default:
      return Login::unknown;
  }
}

Login login_by_conversation(const AgentTools& tools, const InstalledAgent& agent) {
  const CancelFlag& stopping = tools.app.tasks.stopping();
  const RunningAgent process = acp_initialize(tools, agent, stopping);
  try {
    acp_new_session(tools, *process, stopping);
    return Login::ready;
  } catch (const Error& failure) {
    if (contains(failure.what(), "auth") || contains(failure.what(), "登录")) return Login::needs_login;
    throw;
  }
}

LocalAgentInfo detect_agent(const AgentTools& tools, const InstalledAgent& agent) {
  return {.agent = agent, .version = read_version(tools, agent), .login = probe_agent_login(tools, agent)};
}

}  // namespace

void to_json(OrderedJson& json, Login login) {
  constexpr const char* names[] = {"ready", "needsLogin", "unknown"};
  json = names[static_cast<size_t>(login)];
}

void to_json(OrderedJson& json, const LocalAgentInfo& info) {
  json = {
      {"kind", describe(info.agent.kind).id},
      {"path", info.agent.path.string()},
      {"version", info.version},
      {"login", info.login},
  };
}

std::vector<LocalAgentInfo> local_agents(const AgentTools& tools) {
  std::vector<InstalledAgent> installed;
  for (const AgentKind kind : agent_kinds) {
    if (auto agent = tools.find_agent_cli(kind)) installed.push_back(std::move(*agent));
  }
  std::vector<LocalAgentInfo> found(installed.size());
  parallel_for(found.size(), found.size(), [&](size_t index) { found[index] = detect_agent(tools, installed[index]); });
  return found;
}

Login probe_agent(const AgentTools& tools, const std::string& kind) {
  const InstalledAgent agent = tools.require_agent(kind);
  switch (agent.kind) {
    case AgentKind::claude:
    case AgentKind::codex:
    case AgentKind::antigravity:
      return probe_agent_login(tools, agent);
    default:
      return login_by_conversation(tools, agent);
  }
}

}  // namespace vorlane::assistant
