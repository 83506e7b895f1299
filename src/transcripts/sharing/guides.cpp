#include "transcripts/sharing/guides.h"

#include "base/json_reader.h"
#include "base/text.h"
#include "core/stored_texts.h"
#include "transcripts/sharing/keys.h"
#include "transcripts/sharing/service.h"

namespace vorlane::transcripts {
namespace {

void try_put_blob(Database& db, std::string_view episode_id, std::string_view kind, std::string_view data) {
  try {
    put_blob(db, episode_id, kind, data);
  } catch (const Error&) {
    // The guide can be read and shared all the same.
  }
}

std::optional<std::string> look_up_guide(AppState& app, const Episode& episode) {
  try {
    return read_member<std::string>(parse_reply(shared_guides.look_up(app, episode), {"text"}), "text");
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string share_guide(AppState& app, const std::string& episode_id, const std::string& text,
                        const std::string& model) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  try_put_blob(*app.db.lock(), episode_id, "summary-from", "");
  const ShareClient client{install_id(*app.db.lock())};
  if (!may_upload(app, episode)) return skipped;

  // Unlike a transcript, a guide is sent with its members sorted, those of the client too.
  const Json upload = {
      {"client", OrderedJson(client)},
      {"keys", share_keys(episode)},
      {"lang", "zh"},
      {"model", model},
      {"show", episode.show_title.value_or("")},
      {"text", text},
      {"title", episode.title},
  };
  return text_at(parse_json(shared_guides.upload(app, json_text(upload))), "action").value_or("");
}

std::optional<std::string> shared_guide(AppState& app, const std::string& episode_id) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  auto guide = look_up_guide(app, episode);
  if (!guide || trim(*guide).empty()) return std::nullopt;

  const auto db = app.db.lock();
  try_put_blob(*db, episode_id, "summary", *guide);
  try_put_blob(*db, episode_id, "summary-from", "shared");
  return guide;
}

}  // namespace vorlane::transcripts
