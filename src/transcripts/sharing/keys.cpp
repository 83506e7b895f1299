#include "transcripts/sharing/keys.h"

#include "base/digest.h"
#include "net/url.h"

namespace vorlane::transcripts {
namespace {

bool comes_from_maker(const Episode& episode) {
  const auto& type = episode.transcript_type;
  return type == transcript_type::deep_read_site || type == transcript_type::mirror ||
         type == transcript_type::lexivault;
}

}  // namespace

std::vector<ShareKey> share_keys(const Episode& episode) {
  std::vector<ShareKey> keys;
  if (episode.video_id) keys.push_back("yt:" + *episode.video_id);
  if (!episode.guid.empty()) {
    if (comes_from_maker(episode)) keys.push_back("bk:" + episode.guid);
    keys.push_back("guid:" + sha1_hex(episode.guid));
  }
  if (episode.audio_url) keys.push_back("audio:" + sha1_hex(*episode.audio_url));
  return keys;
}

std::string share_key_query(const std::vector<ShareKey>& keys) {
  std::string query;
  for (const ShareKey& key : keys) query.append(query.empty() ? "key=" : "&key=").append(net::percent_encode(key));
  return query;
}

}  // namespace vorlane::transcripts
