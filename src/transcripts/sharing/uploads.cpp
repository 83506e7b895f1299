#include "transcripts/sharing/uploads.h"

#include <algorithm>

#include "base/attempt.h"
#include "base/json_reader.h"
#include "core/stored_texts.h"
#include "transcripts/sharing/keys.h"
#include "transcripts/sharing/service.h"
#include "transcripts/translation/translate.h"

namespace vorlane::transcripts {
namespace {

constexpr const char* asr_meta_kind = "asr-meta";

struct UploadedTranslation {
  std::string engine;
  std::string model;
  Translations items;
};

void to_json(OrderedJson& json, const UploadedTranslation& translation) {
  json = {{"lang", simplified_chinese}, {"engine", translation.engine}};
  if (!translation.model.empty()) json["model"] = translation.model;
  json["items"] = translation.items;
}

struct SharedTranscriptUpload {
  Episode episode;
  Transcript transcript;
  AsrMeta recognition;
  std::optional<UploadedTranslation> translation;
  ShareClient client;
};

/// Answers the service's word for what it did.
std::string upload_shared_transcript(AppState& app, const SharedTranscriptUpload& upload) {
  const auto& [episode, transcript, recognition, translation, client] = upload;
  const double last_end = transcript.segments.empty() ? 0 : transcript.segments.back().end;
  const OrderedJson body = {
      {"keys", share_keys(episode)},
      {"title", episode.title},
      {"show", episode.show_title.value_or("")},
      {"duration", std::max({episode.duration.value_or(0), last_end, 1.0})},
      {"source", recognition.source},
      {"model", recognition.model},
      {"language", transcript.language},
      {"segments", transcript.segments},
      {"translation", translation},
      {"client", client},
  };
  const Json reply = parse_reply(shared_transcripts.upload(app, json_text(body)), {"action"});
  return read_member<std::optional<std::string>>(reply, "action").value_or("");
}

void upload_shared_transcript_task(AppState& app, const SharedTranscriptUpload& upload) {
  // A failure passes in silence: the user did not ask for this, and has lost nothing.
  const auto action = attempt([&] { return upload_shared_transcript(app, upload); });
  if (action) app.desktop.emit("shared-upload", json_text(*action));
}

/// Empty when there is none that can be read.
Translations stored_translation(Database& db, std::string_view episode_id) {
  const auto blob = fetch_blob(db, episode_id, "zh");
  return attempt([&] { return read_json<Translations>(parse_json(blob.value_or("[]"))); }).value_or(Translations{});
}

/// Without a source when that is not known.
AsrMeta stored_recognition(Database& db, const Transcript& transcript) {
  constexpr std::string_view shared_prefix = "shared:";
  std::string_view source = transcript.source;
  if (source.starts_with(shared_prefix)) {
    while (source.starts_with(shared_prefix)) source.remove_prefix(shared_prefix.size());
    return {.source = std::string(source)};
  }
  if (source != "cloud" && source != "whisper") return {};
  const auto meta =
      attempt([&] { return parse_json(fetch_blob(db, transcript.episode_id, asr_meta_kind).value_or("")); });
  if (!meta) return {};
  return {text_at(*meta, "source").value_or("whisper"), text_at(*meta, "model").value_or("")};
}

/// Read under one hold of the lock, so that the translation is that of these segments.
SharedTranscriptUpload stored_upload(Database& db, std::string_view episode_id, std::string engine, std::string model) {
  Episode episode = require_episode(db, episode_id);
  auto transcript = load_transcript_row(db, episode_id);
  if (!transcript) throw Error("没有字幕");
  UploadedTranslation translation{std::move(engine), std::move(model), stored_translation(db, episode_id)};
  AsrMeta recognition = stored_recognition(db, *transcript);
  return {std::move(episode), std::move(*transcript), std::move(recognition), std::move(translation), {install_id(db)}};
}

bool is_recognised_speech(const AsrMeta& recognition) {
  return recognition.source == "qwen3" || recognition.source == "cloud" || recognition.source == "whisper";
}

bool is_nearly_complete(const Translations& items, const Transcript& transcript) {
  return items.size() == transcript.segments.size() && 10 * count_translated(items) >= 9 * items.size();
}

/// None unless the cache holds most of the lines.
std::optional<UploadedTranslation> translation_from_cache(AppState& app, const Transcript& transcript) {
  std::vector<std::string> texts;
  texts.reserve(transcript.segments.size());
  for (const Segment& segment : transcript.segments) texts.push_back(segment.text);
  Translations items = cached_translations(app, texts, simplified_chinese);
  const auto hits = std::ranges::count_if(items, [](const auto& item) { return item.has_value(); });
  if (5 * hits < 3 * std::ssize(items)) return std::nullopt;
  return UploadedTranslation{.engine = "google", .items = std::move(items)};
}

}  // namespace

DerivedBlob AsrMeta::blob() const {
  return {asr_meta_kind, json_text(Json{{"model", model}, {"source", source}})};
}

std::string share_translation(AppState& app, const std::string& episode_id, const std::string& engine,
                              const std::string& model) {
  const SharedTranscriptUpload upload = stored_upload(*app.db.lock(), episode_id, engine, model);
  const bool worth_sharing = (engine == "google" || engine == "llm") && is_recognised_speech(upload.recognition) &&
                             is_nearly_complete(upload.translation->items, upload.transcript);
  if (!may_upload(app, upload.episode) || !worth_sharing) return skipped;
  return upload_shared_transcript(app, upload);
}

void share_after_transcription(AppState& app, const Episode& episode, const Transcript& transcript,
                               const AsrMeta& recognition) {
  const ShareClient client{install_id(*app.db.lock())};
  if (!may_upload(app, episode)) return;
  SharedTranscriptUpload upload{episode, transcript, recognition, translation_from_cache(app, transcript), client};
  app.tasks.start([&app, upload = std::move(upload)] { upload_shared_transcript_task(app, upload); });
}

}  // namespace vorlane::transcripts
