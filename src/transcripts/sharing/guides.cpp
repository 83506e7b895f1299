#include "transcripts/sharing/guides.h"

#include "base/attempt.h"
#include "base/json_reader.h"
#include "base/text.h"
#include "core/stored_texts.h"
#include "transcripts/sharing/keys.h"
#include "transcripts/sharing/service.h"

namespace vorlane::transcripts {

std::string share_guide(AppState& app, const std::string& episode_id, const std::string& text,
                        const std::string& model) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  attempt([&] { put_blob(*app.db.lock(), episode_id, "summary-from", ""); });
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
  auto guide = attempt([&] {
    return read_member<std::string>(parse_reply(shared_guides.look_up(app, episode, app.tasks.stopping()), {"text"}),
                                    "text");
  });
  if (!guide || trim(*guide).empty()) return std::nullopt;

  // The guide can be read even if it cannot be kept, but is never kept without the mark of where it came from.
  const auto db = app.db.lock();
  attempt([&] {
    Transaction transaction(*db);
    put_blob(*db, episode_id, "summary", *guide);
    put_blob(*db, episode_id, "summary-from", "shared");
    transaction.commit();
  });
  return guide;
}

}  // namespace vorlane::transcripts
