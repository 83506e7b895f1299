#include "assistant/provider_models.h"

#include <set>

#include "base/attempt.h"
#include "base/json.h"
#include "core/api_keys.h"
#include "net/status.h"

namespace vorlane::assistant {
namespace {

std::vector<std::string> read_model_ids(const Json& document) {
  std::set<std::string> ids;
  for (const Json& item : elements_at(document, json_at(document, "data").is_array() ? "data" : "models")) {
    if (const auto id = text_at(item, json_at(item, "id").is_string() ? "id" : "name")) ids.insert(*id);
  }
  return {ids.begin(), ids.end()};
}

}  // namespace

std::vector<std::string> list_models(Assistant& assistant, const Provider& provider) {
  net::Response response = assistant.app.network.http_client().send({
      .url = provider.models_address(),
      .headers = provider.key_headers(get_api_key(assistant.app, provider.id).value_or("")),
      .time_limit = assistant.limits.provider_models,
      .cancel = assistant.app.tasks.stopping(),
  });
  if (!response.ok()) throw Error("获取模型列表失败（{}）", net::status_with_phrase(response.status()));
  return read_model_ids(attempt([&] { return response.json(); }).value_or(nullptr));
}

}  // namespace vorlane::assistant
