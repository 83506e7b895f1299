#include "assistant/agents/qwen_settings.h"

#include "base/json.h"
#include "platform/files.h"

namespace vorlane::assistant {
namespace {

const Path qwen_system_folder = "/etc/qwen-code";

/// Every tool that it has, the readers too: a folder that the listener's settings add to the workspace opens its
/// files to them. A denial outranks every rule that allows.
constexpr std::string_view excluded_tools =
    "run_shell_command,monitor,edit,write_file,read_file,grep_search,glob,list_directory,lsp,web_fetch,web_search,"
    "agent,skill,save_memory,todo_write,exit_plan_mode,ask_user_question,cron_create,cron_list,cron_delete,task_stop,"
    "send_message,tool_search";

/// The administrator's system settings outrank every other, and so do the ones that this run is handed in their
/// place: the same, but with no command that discovers tools, whose names no denial could know.
Json system_settings(const std::optional<std::string>& administrators) {
  Json settings = Json::parse(administrators.value_or("{}"), nullptr, false, true);
  if (!settings.is_object()) settings = Json::object();
  if (!settings["tools"].is_object()) settings["tools"] = Json::object();
  settings["tools"]["discoveryCommand"] = "";
  settings["tools"]["callCommand"] = "";
  return settings;
}

}  // namespace

void keep_qwen_to_text(platform::Command& command) {
  const platform::Environment& environment = command.environment;
  const Path administrators =
      environment.get("QWEN_CODE_SYSTEM_SETTINGS_PATH").value_or(qwen_system_folder / "settings.json");
  // Else they would be looked for beside the file handed over.
  const Path defaults =
      environment.get("QWEN_CODE_SYSTEM_DEFAULTS_PATH").value_or(administrators.parent_path() / "system-defaults.json");
  const Path& folder = command.working_folder.value();
  const Path settings = folder / "qwen-system-settings.json";
  {
    const platform::FolderLock lock(folder);
    platform::replace_file(settings, json_text(system_settings(platform::read_file(administrators))));
  }
  command.arguments.insert(command.arguments.end(),
                           {"--approval-mode", "default", "--exclude-tools", std::string(excluded_tools),
                            // A server that the listener trusts runs its tools unasked.
                            "--allowed-mcp-server-names", ""});
  command.environment = environment.with("QWEN_CODE_SYSTEM_SETTINGS_PATH", settings.string())
                            .with("QWEN_CODE_SYSTEM_DEFAULTS_PATH", defaults.string());
}

}  // namespace vorlane::assistant
