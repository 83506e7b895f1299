#include "assistant/agents/advice.h"

#include <fmt/core.h>

#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::assistant {

std::string agent_error_advice(AgentKind kind, std::string_view error) {
  const auto mentions = [lower = to_lower(error)](auto... signs) { return (contains(lower, signs) || ...); };
  const std::string_view name = describe(kind).display_name;
  const std::string_view quoted = first_characters(error, 160);

  if (mentions("no longer supported", "migrate to")) {
    return fmt::format(
        "Google 已不再让个人账号使用 {0}。个人 Google 账号请改用 Antigravity CLI（agy）；{0} 只适用于 API Key "
        "或企业版账号",
        name);
  }
  if (mentions("model is unavailable", "model not found", "unknown model")) {
    return fmt::format("{} 的默认模型不可用，请在 Vorlane 里为它选一个模型", name);
  }
  if (mentions("not logged in", "login", "unauthor", "auth_required", "authentication")) {
    return fmt::format("{} 需要登录：在终端运行 {} 完成登录后，回到 Vorlane 点「重新检测」", name,
                       describe(kind).base_name);
  }
  if (kind == AgentKind::antigravity && mentions("resource exhausted", "429")) {
    return fmt::format("{} 暂时拒绝了这次请求（不一定是额度用完），稍后再试：{}", name, quoted);
  }
  if (mentions("rate limit", "usage limit", "quota", "429", "limit reached")) {
    return fmt::format("{} 的订阅额度暂时用完了（请求太频繁或额度不足）：{}", name, quoted);
  }
  return std::string(error);
}

}  // namespace vorlane::assistant
