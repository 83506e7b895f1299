#include "transcripts/store.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/json.h"
#include "core/stored_texts.h"

namespace vorlane::transcripts {
namespace {

bool has_finite_times(const Segment& segment) {
  return std::isfinite(segment.start) && std::isfinite(segment.end);
}

}  // namespace

size_t count_translated(const Translations& items) {
  return std::ranges::count_if(items, [](const auto& item) { return item && !item->empty(); });
}

std::vector<DerivedBlob> translation_blobs(const Translations& chinese, std::string engine) {
  return {{"zh", json_text(chinese)}, {"zh-engine", std::move(engine)}};
}

void save_transcript(Database& db, const Transcript& transcript, const std::vector<DerivedBlob>& blobs) {
  // Such a time would be written as null, and the row could never be read again.
  if (!std::ranges::all_of(transcript.segments, has_finite_times))
    throw Error("invalid segments: a time is not finite");
  const std::string segments = json_text(transcript.segments);

  Transaction transaction(db);
  db.prepare(
        "INSERT OR REPLACE INTO transcripts(episode_id,source,language,segments,created_at) VALUES(?1,?2,?3,?4,?5)")
      .run(transcript.episode_id, transcript.source, transcript.language, segments, unix_milliseconds());
  db.prepare("DELETE FROM blobs WHERE episode_id=?1 AND kind NOT IN ('chat', 'chat-archive', 'notes-full', 'ctx')")
      .run(transcript.episode_id);
  for (const DerivedBlob& blob : blobs) put_blob(db, transcript.episode_id, blob.kind, blob.data);
  transaction.commit();
}

std::optional<Transcript> load_transcript(AppState& app, const std::string& episode_id) {
  return load_transcript_row(*app.db.lock(), episode_id);
}

}  // namespace vorlane::transcripts
