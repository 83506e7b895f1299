#include "transcripts/translation/engines.h"

#include "base/json.h"
#include "manifest/addresses.h"

namespace vorlane::transcripts {
namespace {

/// Both endpoints answer a list of sentences, each a list that begins with its translation.
std::string ask(AppState& app, std::string_view engine_name, net::Request request) {
  request.cancel = app.tasks.stopping();
  net::Response response = app.network.http_client().send(std::move(request));
  if (!response.ok()) throw Error("{}返回 {}", engine_name, response.status());

  const Json answer = response.json();
  std::string translation;
  for (const Json& sentence : elements_at(answer, 0)) translation += text_at(sentence, 0).value_or("");
  if (translation.empty()) throw Error("{}没有返回内容", engine_name);
  return translation;
}

}  // namespace

std::string google_translate(AppState& app, std::string_view text, std::string_view target) {
  net::Request request{
      .method = net::Method::post,
      .url = fmt::format("{}?client=gtx&sl=auto&dt=t&tl={}", manifest::public_translation, net::form_encode(target)),
      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
      .body = "q=" + net::form_encode(text),
      .time_limit = 12s,
  };
  return ask(app, "谷歌翻译", std::move(request));
}

std::string brenik_translate(AppState& app, std::string_view text, std::string_view target) {
  net::Request request{
      .url =
          fmt::format("{}?tl={}&q={}", manifest::maker_translation, net::form_encode(target), net::form_encode(text)),
      .time_limit = 10s,
  };
  return ask(app, "翻译服务", std::move(request));
}

}  // namespace vorlane::transcripts
