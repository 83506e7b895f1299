#pragma once

#include "support/agent_tool.h"
#include "support/app_fixture.h"

namespace vorlane::test {

/// The application, finding only the agent tools that the test plants.
class AgentTest : public AppTest {
 protected:
  AgentTest() { setup.agent_folders = {home.path() / "tools"}; }

  AgentTool plant(const std::string& name, std::string_view script = "{}") const { return {home, name, script}; }

  /// The arguments of `llm_chat`, with `changes` merged in.
  static Json question(const std::string& kind, std::string_view changes = "{}") {
    Json arguments = R"({"requestId":"r1","system":"Be brief.","messages":[{"role":"user","content":"Why?"}]})"_json;
    arguments["provider"] = {{"id", "cli-" + kind}, {"protocol", "cli"}, {"baseUrl", ""}, {"model", "default"}};
    arguments.merge_patch(parse_json(changes));
    return arguments;
  }

  /// The answer, or the error's text.
  std::string ask(const std::string& kind, std::string_view changes = "{}") {
    try {
      return call("llm_chat", question(kind, changes)).get<std::string>();
    } catch (const Error& failure) {
      return failure.what();
    }
  }

  std::vector<std::string> pieces() const {
    std::vector<std::string> deltas;
    for (const Json& event : desktop.events("llm")) deltas.push_back(event["delta"].get<std::string>());
    return deltas;
  }
};

}  // namespace vorlane::test
