#include "support/agent_tool.h"

#include <algorithm>

#include "base/text.h"

namespace vorlane::test {

AgentTool::AgentTool(const TempFolder& home, const std::string& name, std::string_view script)
    : home_(home),
      path_(home.write_script("tools/" + name, "exec '" NODE_PROGRAM "' '" STAND_IN_AGENT R"(' "$0" "$@")")) {
  home.write(path_ + ".json", script);
  platform::remove_quietly(path_ + ".log");
}

void AgentTool::signal(const std::string& name) const {
  home_.write(path_ + '.' + name, "");
}

std::vector<Json> AgentTool::log(const std::string& kind) const {
  std::vector<Json> values;
  for (const Json& entry : entries()) {
    if (entry.contains(kind)) values.push_back(entry[kind]);
  }
  return values;
}

std::vector<Json> AgentTool::received(const std::string& method) const {
  auto messages = log("received");
  std::erase_if(messages, [&](const Json& message) { return text_at(message, "method") != method; });
  return messages;
}

std::vector<int> AgentTool::process_ids() const {
  std::vector<int> ids;
  for (const Json& entry : entries()) {
    if (entry.contains("started")) ids.push_back(entry["pid"].get<int>());
  }
  return ids;
}

size_t AgentTool::processes() const {
  return std::ranges::count_if(process_ids(),
                               [](int id) { return platform::is_folder("/proc/" + std::to_string(id)); });
}

std::vector<Json> AgentTool::entries() const {
  const std::string text = platform::read_file(path_ + ".log").value_or("");
  std::vector<Json> whole;
  for (const std::string_view line : split_lines(text)) {
    if (auto entry = try_parse_json(line)) whole.push_back(std::move(*entry));
  }
  return whole;
}

}  // namespace vorlane::test
