#include "transcripts/translation/translate.h"

#include "base/attempt.h"
#include "base/text.h"
#include "core/stored_texts.h"
#include "transcripts/translation/batches.h"

namespace vorlane::transcripts {
namespace {

constexpr size_t public_budget = 3500;
/// The maker's endpoint takes its text in the address.
constexpr size_t fallback_budget = 300;

/// Goes on from the first text that is not yet in `done`, and keeps what it got before a failure.
void translate_rest(AppState& app, std::span<const std::string> texts, std::string_view target,
                    TranslationEngine engine, size_t budget, std::vector<std::string>& done) {
  for (const Batch& batch : batch_texts(texts.subspan(done.size()), budget)) {
    for (std::string& translation : translate_batch(app, batch, target, engine)) done.push_back(std::move(translation));
  }
}

std::vector<std::string> translate_afresh(AppState& app, const std::vector<std::string>& texts,
                                          std::string_view target) {
  std::vector<std::string> done;
  // The public endpoint is often blocked or rationed, which is nothing to tell the user.
  if (attempt([&] { translate_rest(app, texts, target, google_translate, public_budget, done); })) return done;
  try {
    translate_rest(app, texts, target, brenik_translate, fallback_budget, done);
    return done;
  } catch (const Error& failure) {
    throw Error("翻译失败（{}），请检查网络或在设置里配置代理", failure.what());
  }
}

/// A text cut to the budget is remembered under the whole of it, so that it is not sent again.
void remember(Database& db, const std::vector<std::string>& texts, std::string_view target,
              const std::vector<std::string>& translations) {
  Transaction transaction(db);
  for (size_t i = 0; i < texts.size(); ++i) {
    attempt([&] { put_tr_cache(db, tr_cache_key(target, texts[i]), translations[i]); });
  }
  transaction.commit();
}

}  // namespace

Translations cached_translations(AppState& app, const std::vector<std::string>& texts, std::string_view target) {
  std::vector<std::string> keys;
  keys.reserve(texts.size());
  for (const std::string& text : texts) keys.push_back(tr_cache_key(target, text));
  return attempt([&] { return get_tr_cache(*app.db.lock(), keys); }).value_or(Translations(texts.size()));
}

std::vector<std::string> translate_texts(AppState& app, const std::vector<std::string>& texts,
                                         const std::optional<std::string>& target) {
  const std::string_view language = target ? *target : simplified_chinese;
  Translations cached = cached_translations(app, texts, language);

  std::vector<std::string> answers(texts.size());
  std::vector<std::string> pending;
  std::vector<size_t> places;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (cached[i]) {
      answers[i] = std::move(*cached[i]);
    } else if (!trim(texts[i]).empty()) {
      pending.push_back(texts[i]);
      places.push_back(i);
    }
  }
  if (pending.empty()) return answers;

  auto fresh = translate_afresh(app, pending, language);
  remember(*app.db.lock(), pending, language, fresh);
  for (size_t i = 0; i < fresh.size(); ++i) answers[places[i]] = std::move(fresh[i]);
  return answers;
}

}  // namespace vorlane::transcripts
