#include "assistant/agents/codex_limits.h"

#include <gmock/gmock.h>

#include "base/error.h"

namespace vorlane::test {
namespace {

using assistant::refuse_what_outranks_codex_switches;

/// Settings as Codex tells them: the layers highest first, and where each key came from.
Json settings(const Json& config, const Json& origins) {
  const Json managed = {{"type", "legacyManagedConfigTomlFromFile"}, {"file", "/etc/codex/managed_config.toml"}};
  const Json user = {{"type", "user"}, {"file", "/home/l/.codex/config.toml"}};
  const Json layers = Json::array({{{"name", managed}}, {{"name", {{"type", "sessionFlags"}}}}, {{"name", user}}});
  Json named = Json::object();
  for (const auto& [setting, layer] : origins.items()) named[setting] = {{"name", layer == "managed" ? managed : user}};
  return {{"config", config}, {"origins", named}, {"layers", layers}};
}

TEST(CodexLimits, AnAdministratorsSettingThatOutranksTheSwitchesAndGivesAToolBackRefusesTheTurn) {
  const Json on = {{"features", {{"view_image", true}}}};
  const Json off = {{"features", {{"view_image", false}}}};
  const Json server_on = {{"mcp_servers", {{"files", {{"enabled", true}}}}}};
  const std::tuple<Json, Json, Json, std::string> cases[] = {
      {on, {{"features.view_image", "managed"}}, Json(), "features.view_image"},
      {{{"web_search", "live"}}, {{"web_search", "managed"}}, Json(), "web_search"},
      {server_on, {{"mcp_servers.files.enabled", "managed"}}, Json(), "mcp_servers.files.enabled"},
      {{{"tools", {{"view_image", true}}}}, {{"tools.view_image", "managed"}}, Json(), "tools.view_image"},
      {off,
       {{"features.view_image", "user"}},
       {{"requirements", {{"featureRequirements", {{"shell_tool", true}}}}}},
       "features.shell_tool"},
      // Nothing that the switches turn off.
      {off, {{"features.view_image", "managed"}}, Json(), ""},
      {{{"features", {{"memories", true}}}}, {{"features.memories", "managed"}}, Json(), ""},
      {{{"web_search", "disabled"}}, {{"web_search", "managed"}}, Json(), ""},
      {on, {{"features.view_image", "user"}}, {{"requirements", {{"featureRequirements", {{"memories", true}}}}}}, ""},
      {Json(), Json::object(), Json(), ""},
  };
  for (const auto& [config, origins, requirements, setting] : cases) {
    const auto refused = [&] { refuse_what_outranks_codex_switches(settings(config, origins), requirements); };
    if (setting.empty()) {
      EXPECT_NO_THROW(refused()) << origins;
    } else {
      EXPECT_THAT(refused, testing::ThrowsMessage<Error>(
                               testing::AllOf(testing::HasSubstr("Codex"), testing::HasSubstr(setting))))
          << origins;
    }
  }
}

}  // namespace
}  // namespace vorlane::test
